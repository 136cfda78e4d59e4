#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

// Asks for the name and notes a load is saved under. Save is refused, with the
// reason under the fields, while the name is not one a load may have.
class SaveLoadDialog : public QDialog {
    Q_OBJECT

public:
    SaveLoadDialog(const QString &name, const QString &notes, QWidget *parent = nullptr);

    QString name() const;
    QString notes() const;

public slots:
    void accept() override;

private:
    QLineEdit *mEditName;
    QPlainTextEdit *mEditNotes;
    QLabel *mRefusal;
};
