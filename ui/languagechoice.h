#pragma once

#include <QDialog>
#include <QObject>
#include <QString>
#include <QStringList>

class QComboBox;
class QMainWindow;
class QMenu;
class QStatusBar;

// The languages the window speaks, by their codes: en, de, fr, it.
const QStringList &windowLanguages();

// Settings > Language...: a menu after the given one, whose dialog remembers
// the language chosen for the next start (the window's texts are made once).
class LanguageChoice : public QObject {
    Q_OBJECT

public:
    // Where the choice is remembered: a language's code, or none for the system's.
    static constexpr const char *kLanguageKey = "window/language";

    LanguageChoice(QMainWindow *window, QMenu *after, QStatusBar *statusBar);

private:
    void choose();

    QMainWindow *mWindow;
    QStatusBar *mStatusBar;
};

class LanguageDialog : public QDialog {
    Q_OBJECT

public:
    // Opens on the remembered language's code (none: the system's).
    LanguageDialog(const QString &remembered, QWidget *parent);

    // The code chosen, none for the system's language.
    QString language() const;

private:
    QComboBox *mLanguage;
};
