#pragma once

#include <QDialog>

class QLabel;

// What the program is and where it keeps the user's things: its version, its
// licence (LICENSE, as compiled in), the Qt it runs on, and the files of the
// load book and the settings. It does not block the main window.
class AboutDialog : public QDialog {
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *parent = nullptr);

    // The load book the window uses; it can change while the program runs.
    void setLoadBookPath(const QString &path);

private:
    QLabel *mLoadBook = nullptr;
};
