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
    static const QStringList languages { QStringLiteral("en"), QStringLiteral("de"),
        QStringLiteral("fr"), QStringLiteral("it") };
    return languages;
}

LanguageChoice::LanguageChoice(QMainWindow *window, QMenu *after, QStatusBar *statusBar)
    : QObject(window), mWindow(window), mStatusBar(statusBar), mMenu(new QMenu(window->menuBar())),
      mAction(new QAction(window))
{
    mMenu->setObjectName(QStringLiteral("menuSettings"));
    mMenu->setTitle(tr("Settings"));
    mAction->setObjectName(QStringLiteral("mActLanguage"));
    mAction->setText(tr("Language\u2026"));
    mAction->setStatusTip(tr("Choose the language of the window"));
    mMenu->addAction(mAction);
    // Right after the given menu, whatever menus follow it.
    QMenuBar *bar = window->menuBar();
    const QList<QAction *> menus = bar->actions();
    const qsizetype next = menus.indexOf(after->menuAction()) + 1;
    bar->insertMenu(next > 0 && next < menus.size() ? menus[next] : nullptr, mMenu);
    connect(mAction, &QAction::triggered, this, &LanguageChoice::choose);
}

void LanguageChoice::choose()
{
    auto *dialog
        = new LanguageDialog(QSettings().value(QLatin1String(kLanguageKey)).toString(), mWindow);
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
