/*
 * Puts a menu into the window's menu bar whose one action opens a dialog for picking a language,
 * and remembers the pick in QSettings. The dialog is filled from the remembered code and its
 * answer is written back when it is accepted, so a cancelled dialog leaves the setting as it was.
 * Nothing here changes texts already on screen, hence the notice about the next start.
 */
#include "languagechoice.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>
#include <QVBoxLayout>

const QStringList &windowLanguages()
{
    // The order matters: LanguageDialog pairs these codes by position with its list of names, so a
    // language added or moved here must be added or moved there too.
    static const QStringList languages { QStringLiteral("en"), QStringLiteral("de"),
        QStringLiteral("fr"), QStringLiteral("it") };
    return languages;
}

LanguageChoice::LanguageChoice(QMainWindow *window, QMenu *after, QStatusBar *statusBar)
    : QObject(window), mWindow(window), mStatusBar(statusBar)
{
    QMenuBar *bar = window->menuBar();
    auto *menu = new QMenu(bar);
    menu->setObjectName(QStringLiteral("menuSettings"));
    menu->setTitle(tr("Settings"));
    auto *action = new QAction(window);
    action->setObjectName(QStringLiteral("mActLanguage"));
    action->setText(tr("Language\u2026"));
    action->setStatusTip(tr("Choose the language of the window"));
    menu->addAction(action);
    // Right after the given menu, whatever menus follow it.
    const QList<QAction *> menus = bar->actions();
    // With three menus and the second given, indexOf yields 1 and the new menu goes before
    // menus[2]. With the last one given, next equals the size, and a null action makes insertMenu
    // append. A menu not in the bar yields -1, so next is 0 and it is appended too.
    const qsizetype next = menus.indexOf(after->menuAction()) + 1;
    bar->insertMenu(next > 0 && next < menus.size() ? menus[next] : nullptr, menu);
    connect(action, &QAction::triggered, this, &LanguageChoice::choose);
}

void LanguageChoice::choose()
{
    auto *dialog
        = new LanguageDialog(QSettings().value(QLatin1String(kLanguageKey)).toString(), mWindow);
    // open() returns at once, so the dialog lives on the heap and deletes itself when closed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        QSettings().setValue(QLatin1String(kLanguageKey), dialog->language());
        mStatusBar->showMessage(tr("The window changes to the language chosen at the next start."));
    });
    dialog->open();
}

LanguageDialog::LanguageDialog(const QString &remembered, QWidget *parent)
    : QDialog(parent), mLanguage(new QComboBox(this))
{
    setObjectName(QStringLiteral("LanguageDialog"));
    setWindowTitle(tr("Language"));
    mLanguage->setObjectName(QStringLiteral("mLanguage"));
    mLanguage->addItem(tr("The system's language"), QString());
    // Each language in its own words, so that its reader finds it.
    const QStringList names { QStringLiteral("English"), QStringLiteral("Deutsch"),
        QStringLiteral("Fran\u00e7ais"), QStringLiteral("Italiano") };
    for (qsizetype i = 0; i < names.size(); ++i)
        mLanguage->addItem(names[i], windowLanguages()[i]);
    // findData yields -1 for a code the box does not hold; qMax turns that into row 0, the
    // system's language.
    mLanguage->setCurrentIndex(qMax(0, mLanguage->findData(remembered)));

    auto *fields = new QFormLayout;
    fields->addRow(tr("&Language:"), mLanguage);
    auto *note = new QLabel(tr("The window changes to the language chosen at the next start."));
    note->setWordWrap(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->setObjectName(QStringLiteral("buttons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(note);
    layout->addWidget(buttons);
}

QString LanguageDialog::language() const
{
    return mLanguage->currentData().toString();
}
