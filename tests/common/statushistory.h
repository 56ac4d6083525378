#pragma once

#include <string>
#include <vector>

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

// Every line a dialog's status widget shows while the watch lives, in order: not only the last one, so
// that a failure shown and then replaced by a later line is seen. The widget is a status target's: a
// panel (a label, whose every line also becomes its tool tip), a status bar, or a memo (a line appended).
class StatusHistory : public QObject {
public:
    explicit StatusHistory(QWidget* widget);
    ~StatusHistory() override;
    StatusHistory(const StatusHistory&) = delete;
    StatusHistory& operator=(const StatusHistory&) = delete;

    // The lines shown so far, empty ones left out.
    const std::vector<std::string>& Lines() const { return lines_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Note(const QString& line);

    QPointer<QWidget> widget_;
    QMetaObject::Connection connection_;
    std::vector<std::string> lines_;
};

// What is wrong with the status lines one press brought, each as a finding's outcome: a read's failure
// that contradicts itself ("3 bindings asked, 3 answered"), and a failure that a later "Ok!" replaced.
std::vector<std::string> StatusLineFaults(const std::vector<std::string>& lines);
