#pragma once

#include <QTextDocument>
#include <QWidget>

class QLabel;
class QLineEdit;
class QTextBrowser;
class QTreeWidget;
class QUrl;

// The user's manual, docs/manual.md as compiled into the program with its
// pictures, so it reads the same offline: its headings as a contents list
// beside the text, its links to its own sections followed in place, and a
// find bar (Ctrl+F). The window does not block the main window.
class ManualWindow : public QWidget {
    Q_OBJECT

public:
    // Where the manual is kept in the program's resources.
    static constexpr const char *kManualUrl = "qrc:/manual/manual.md";

    explicit ManualWindow(QWidget *parent = nullptr);

    // The keyboard in the find bar, its text selected for typing over.
    void startFind();

private:
    // Names each heading as GitHub names its anchor, so that the manual's
    // links to its sections, written for the repository's page, work here.
    void nameHeadings();
    void followLink(const QUrl &url);
    // From the selection on, passing the end (or the start) once; says when
    // the text is nowhere.
    void find(QTextDocument::FindFlags flags);
    void findAsTyped();

    QTreeWidget *mContents = nullptr;
    QTextBrowser *mText = nullptr;
    QWidget *mFindBar = nullptr;
    QLineEdit *mFindText = nullptr;
    QLabel *mFindStatus = nullptr;
};
