#include "fireguard.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>

#include <utility>

FireGuard::FireGuard(QPushButton *fire, QTextBrowser *pane) : mFire(fire), mPane(pane)
{
    mFire->installEventFilter(this);
}

void FireGuard::fieldRefused()
{
    // While the focus moves, the widget gaining it is already the focus widget.
    mRefusedForFire = QApplication::focusWidget() == mFire;
}

bool FireGuard::eventFilter(QObject *watched, QEvent *event)
{
    // A mouse press on FIRE! takes the focus from the field being edited before
    // the button sees the press; the refusal that makes must not be cleared
    // away by flying the old value.
    if (watched == mFire) {
        if (event->type() == QEvent::FocusIn
            && static_cast<QFocusEvent *>(event)->reason() != Qt::MouseFocusReason)
            mRefusedForFire = false;
        if (event->type() == QEvent::MouseButtonPress && std::exchange(mRefusedForFire, false)) {
            QScrollBar *lines = mPane->verticalScrollBar();
            lines->setValue(lines->maximum());
            mPane->horizontalScrollBar()->setValue(0);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
