#pragma once

#include <string>
#include <vector>

#include <QObject>
#include <QPointer>

class QWidget;
class TBasicForm;

// Field-group rules of a dialog ("this combo box enables those controls"), written as a table and run by
// one interpreter. A rule belongs to a source control (a combo box or a check box) and a set of states of
// it: combo box texts, or "checked" / "unchecked"; a rule without states is the "otherwise" of its source.
// When the source changes, the first of its rules whose states hold runs its effects in order.
enum class FieldAction {
    Enable,      // TBasicForm::EnableControl: edits and combo boxes enabled in the window colour
    Disable,     // TBasicForm::DisableControl: edits emptied, boxes unticked, all disabled
    SwitchOn,    // enabled, nothing else changed (ticks, texts and colours kept)
    SwitchOff,   // disabled, nothing else changed
    Check,       // check boxes ticked
    Uncheck,     // check boxes unticked
    EnableTag,   // TBasicForm::EnableControlsByTag(tag)
    DisableTag,  // TBasicForm::DisableControlsByTag(tag)
    ApplySource, // the rules of another source run as if it had changed
};

struct FieldEffect {
    FieldAction Action = FieldAction::Enable;
    std::vector<QWidget*> Controls;
    int Tag = 0;
    QWidget* Source = nullptr; // ApplySource
};

struct FieldGroupRule {
    QWidget* Source = nullptr;
    std::vector<std::string> States;
    std::vector<FieldEffect> Effects;
};

class FieldGroupRules : public QObject {
    Q_OBJECT
public:
    // The rules run on every change of their sources from now on; `form` serves the tag actions.
    FieldGroupRules(TBasicForm* form, std::vector<FieldGroupRule> rules);

    // Runs the rules of the source for its present state.
    void Apply(QWidget* source);
    // The state a rule compares: a combo box's text, "checked" or "unchecked" for a check box.
    static std::string StateOf(const QWidget* source);

private:
    void Run(const FieldEffect& effect, int depth);
    void ApplyAt(QWidget* source, int depth);

    QPointer<TBasicForm> form_;
    std::vector<FieldGroupRule> rules_;
};
