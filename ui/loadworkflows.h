#pragma once

#include "load.h"
#include "loadbook.h"
#include "outcome.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QStatusBar;
class QTextBrowser;
class QWidget;
class ShotDocument;

// The Loads menu's work for the window: Save Load, Open Load, Export and
// Import. The book is opened only by these, never at start-up; its failures
// are said in the pane, and the window works on. What was done is said in the
// status bar, where the load last opened or saved is named.
class LoadWorkflows {
    Q_DECLARE_TR_FUNCTIONS(LoadWorkflows)

public:
    // What the workflows need of the window they serve.
    struct Window {
        QWidget *window;       // the dialogs' parent
        QTextBrowser *pane;    // failures, in the Error style
        QStatusBar *statusBar; // what was done, and the open load's name
        // The shot saved, and where an opened load's values, model and
        // point-mass settings go.
        ShotDocument *document;
        // Told when a load is opened or saved, so that what shows its name
        // and notes can follow.
        std::function<void()> named;
    };

    explicit LoadWorkflows(Window window);

    // The load book used; LoadBook's default place unless set.
    void setBookPath(const QString &path) { mBookPath = path; }
    QString bookPath() const { return book().path(); }

    void save();
    void open();
    void exportLoads();
    void importLoads();

    // The load last opened or saved; empty before there is one.
    const QString &openLoadName() const { return mOpenLoadName; }
    const QString &openLoadNotes() const { return mOpenLoadNotes; }

private:
    LoadBook book() const;
    void showMessage(const QString &line);
    void showBookFailure(const LoadBook &book, const QString &reason);
    void showInPassing(const QString &text);
    // The file dialogs' types, in the language shown.
    static QString loadsFileFilter();
    // The book's loads, or none after reporting why they cannot be read.
    std::optional<QList<Load>> readLoads(const LoadBook &book);
    // Enters an opened load in the document; a load that breaks an entry
    // rule changes nothing.
    Outcome<void> enter(const Load &load);
    // Names the load last opened or saved in the status bar.
    void showOpenLoad(const Load &load);

    Window mWindow;
    QString mBookPath;
    // The load last opened or saved, offered again by Save Load.
    QString mOpenLoadName;
    QString mOpenLoadNotes;
    QLabel *mOpenLoadLabel = nullptr; // made when the first load is named
};
