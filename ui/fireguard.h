#pragma once

#include <QObject>

class QPushButton;
class QTextBrowser;

// Keeps a click on FIRE! that takes the focus from a field whose value is
// then refused from flying: the user reads the refusal and presses again. A
// refusal made by Tab or Return was seen before the press and does not stop
// it.
class FireGuard : public QObject {
    Q_OBJECT

public:
    // Watches the button; the pane is scrolled to the refusal.
    FireGuard(QPushButton *fire, QTextBrowser *pane);

    // A field's value was refused just now.
    void fieldRefused();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPushButton *mFire;
    QTextBrowser *mPane;
    // A field refused its value as the focus moved to FIRE!. Kept only when a
    // mouse press on FIRE! moved it; that press is then dropped.
    bool mRefusedForFire = false;
};
