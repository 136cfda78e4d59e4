/*
 * Wraps one live Vellaro window for tests. It finds the window's widgets by object name, sends
 * them simulated keys and clicks, and hands back the shot, flight, units and results text for a
 * test to check. Constructing a driver shows the window and waits until it is active, because the
 * typing methods rely on keyboard focus.
 */
#pragma once

// Drives the real window the way a user does: focus, typing, Return or a
// focus change, clicks.

#include "vellaro.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include <memory>

class WindowDriver {
public:
    WindowDriver() : window(std::make_unique<Vellaro>())
    {
        window->show();
        window->activateWindow();
        // Only an active window gets keyboard focus. A timeout only warns, and the test goes on.
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("The window did not become active");
    }

    template <typename Widget = QWidget> Widget *widget(const char *name) const
    {
        auto *found = window->findChild<Widget *>(QString::fromLatin1(name));
        // A wrong name or widget type stops a build with assertions here, naming the widget
        // sought.
        Q_ASSERT_X(found, "WindowDriver::widget", name);
        return found;
    }

    QLineEdit *field(const char *name) const { return widget<QLineEdit>(name); }
    QTextBrowser *pane() const { return widget<QTextBrowser>("mShowResults"); }
    QString paneText() const { return pane()->toPlainText(); }
    const Shot &shot() const { return window->shot(); }
    const Flight &flight() const { return window->flight(); }
    UnitSystem units() const { return window->units(); }

    // Replaces the field's text by typing, then finishes with Return.
    void type(const char *name, const QString &text) const
    {
        QLineEdit *edit = field(name);
        focus(edit);
        edit->selectAll();
        // Deletes the selection first, so that an empty text leaves the field empty when Return
        // arrives.
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    void focus(QWidget *target) const
    {
        target->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }

    void fire() const
    {
        QTest::mouseClick(widget<QPushButton>("mRunSimulation"), Qt::LeftButton);
        QApplication::processEvents();
    }

    // Set by code, so the box emits currentIndexChanged but not activated.
    void chooseAltitude(int index) const { widget<QComboBox>("mAltitude")->setCurrentIndex(index); }

    std::unique_ptr<Vellaro> window;
};
