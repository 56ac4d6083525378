#pragma once

#include <string>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;
class VkSNMPVarList;

// The fields that a write leaves out because their boxes are not ticked although the user changed them:
// the write says so after its outcome instead of dropping the change under an "Ok!". A field counts as
// changed by the user once the user has typed into its edit or picked an item of its combo box, while it
// shows a text other than the one the program put there. That text is the one taken at the owner's last
// Snapshot (an owner that knows where it fills its controls: after a read, a selected row, an emptying);
// before any, the one its variable's value shows (the bindings fill the controls from the values). A
// write takes the controls into the values, so an owner without snapshots keeps the values of the fields
// a write leaves out across it (VarValuesGuard): they go on telling what the switch holds.
class UserChanges : public QObject {
    Q_OBJECT
public:
    explicit UserChanges(QObject* parent = nullptr);

    // Watches variable var's control: an edit or a combo box that shows the variable's value as it is
    // (a port list as its ports, a named value by its caption). Other controls are not watched.
    void Watch(int var, QWidget* control);
    // What the watched controls (of the variables given: those only) show now is what the program put
    // there: none counts as changed until the user changes it again.
    void Snapshot();
    void Snapshot(const std::vector<int>& vars);
    // Of the variables, those whose watched control the user changed, in the order given.
    std::vector<int> ChangedAmong(const VkSNMPVarList& vars, const std::vector<int>& candidates) const;

private:
    struct Watched {
        int Var = -1;
        QPointer<QWidget> Control;
        bool Touched = false;
        bool Taken = false;
        QString Baseline;
    };
    void TakeBaseline(Watched& watched);
    bool Changed(const VkSNMPVarList& vars, const Watched& watched) const;

    std::vector<Watched> watched_;
};

// "Not written: IP Address was changed but its box is not ticked"; of several fields, all their names:
// "Not written: IP Address, Subnet Mask were changed but their boxes are not ticked". Empty for none.
std::string UntickedChangesNotice(const std::vector<std::string>& captions);
// The same of the fields left out by their boxes and of those a write does not send as they showed:
// "Not written: IP Address was changed but its box is not ticked; Status was changed but this write does
// not send that value" (of several: "were changed but this write does not send those values"). Empty
// for none.
std::string NotWrittenNotice(const std::vector<std::string>& unticked,
                             const std::vector<std::string>& notSent);

// The status line that tells the notice after a write's outcome: the line the write showed, followed by
// the notice; where the write showed no line (its outcome went to a box: `lineShown` false, `line` the
// one before the write), the notice alone.
QString StatusWithNotice(bool lineShown, const QString& line, const std::string& notice);
