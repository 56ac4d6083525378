#include "tests/common/uidriver.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTest>

void Click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

namespace {

// Posts a press and a release at the widget's middle, stamped `at` and one millisecond later.
void PostClick(QWidget* widget, int at) {
    const QPointF where = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(where);
    auto* press = new QMouseEvent(QEvent::MouseButtonPress, where, global, Qt::LeftButton, Qt::LeftButton,
                                  Qt::NoModifier);
    auto* release = new QMouseEvent(QEvent::MouseButtonRelease, where, global, Qt::LeftButton, Qt::NoButton,
                                    Qt::NoModifier);
    press->setTimestamp(static_cast<quint64>(at));
    release->setTimestamp(static_cast<quint64>(at) + 1);
    QCoreApplication::postEvent(widget, press);
    QCoreApplication::postEvent(widget, release);
}

// Stamps a click's events as the test driver's clicks are stamped: after the last one, and moves the
// clock on by the double-click interval so that the next click is no second click of a double click.
int NextClickStamp(int span) {
    const int at = QTest::lastMouseTimestamp + 1;
    QTest::lastMouseTimestamp += span + 2 + QGuiApplication::styleHints()->mouseDoubleClickInterval();
    return at;
}

} // namespace

void QueueClick(QWidget* widget) {
    PostClick(widget, NextClickStamp(0));
}

void QueueDoubleClick(QWidget* widget, int gapMs) {
    const int at = NextClickStamp(gapMs);
    PostClick(widget, at);
    PostClick(widget, at + gapMs);
}

void DoubleClick(QWidget* widget, int gapMs) {
    Click(widget);
    // A click stamps its press one millisecond after the last event and its release one after that, then
    // moves the clock on by the double-click interval: take that back, so that the second press comes
    // gapMs after the first.
    QTest::lastMouseTimestamp -= QGuiApplication::styleHints()->mouseDoubleClickInterval();
    QTest::lastMouseTimestamp += gapMs - 3;
    Click(widget);
}

void Type(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

void Paste(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}
