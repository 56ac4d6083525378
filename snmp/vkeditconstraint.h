#pragma once

#include "snmp/vkeditconstraintspec.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QLineEdit>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QWidget;

// The most characters the user can put into the edit: the length of its input rule, 0 without a limit or
// a rule. The edit's own maximum length stays lifted (see VkEditConstraint).
int32_t EditLengthLimit(const QLineEdit* edit);

// Input rules on edit controls: each attached edit gets a rule parsed from its rule text (see
// VkEditConstraintSpec). The rule, not the edit, holds the length limit, and judges each change the user
// makes by where it came from (snmp/vkeditconstraintinput.h): a key the rule refuses (a character its
// type does not take, one beyond its length) is refused and told, naming the field and the character; a
// text pasted, dropped or given by an input method at once is taken whole or refused whole, naming the
// field (and the character), never cut into another value. A refused change leaves the edit exactly as
// it was (its text, as the edit held it, and its cursor or selection). When the edit loses the focus a
// text the user changed is checked, and a text that fails is answered with a message that names the
// field, replaced by the text the edit held when the user entered it, and the focus goes back to the
// edit, unless the user left it by Tab or Shift+Tab, which are never refused.
// Going back to that text, never to one an earlier row or fill left, means a refused value can only
// ever turn into what the edit showed before the user typed; and as a text the user has not changed
// is not checked on leaving (a write judges it), no refusal can hold the focus in the edit.
class VkEditConstraint : public QObject {
    Q_OBJECT

public:
    // A dialog's own check of an edit (option Z); it shows its own message.
    using CheckFunction = std::function<bool(QLineEdit*)>;
    // A dialog's own change or exit handler of an attached edit, run inside the rule: the change
    // handler after filtering, the exit handler after a passed check. Returning false vetoes: a vetoed
    // change skips the move to the next control, a vetoed exit restores the accepted text.
    using EditHandler = std::function<bool(QLineEdit*)>;
    // The caption of the field an edit stands for (empty when the source does not know the edit).
    using CaptionSource = std::function<std::string(const QLineEdit*)>;

    // The rule of one edit.
    struct Rule {
        QPointer<QLineEdit> Edit;
        // The edit's address, compared and never followed (also while the edit is being destroyed).
        const QObject* Identity = nullptr;
        VkEditConstraintSpec Spec;
        CheckFunction Check;
        std::string AcceptedText;
        // The text the edit held when the user last entered it, or that the program last put into it:
        // what a refused text is replaced by. Kept as the edit held it, so that it comes back exactly.
        QString EnteredText;
        // The text the edit showed before its latest change: what a change the user made is judged from,
        // and what a refused change gives back.
        QString ShownText;
        // Where the cursor stood, and what was selected (its start and length), before the latest change:
        // what a refused change selects again.
        int SelectionStart = 0;
        int SelectionLength = 0;
        EditHandler SavedOnChange;
        EditHandler SavedOnExit;
        // The rule's connections to the edit's signals, cut when the rule goes.
        std::vector<QMetaObject::Connection> Connections;
    };

    explicit VkEditConstraint(QWidget* owner, bool trackAccepted = true);
    ~VkEditConstraint() override;

    // Parses the rule text and installs the rule; a bad rule text raises CommonMessages line 2
    // (code -2) and leaves the edit as it was. An edit attached before gets the new rule.
    void Attach(std::string_view rule, QLineEdit* edit);
    void AttachChecked(std::string_view rule, QLineEdit* edit, CheckFunction check);
    // One rule text of the format per edit, in order. A format that does not have one rule text
    // per edit raises CommonMessages line 12 (code -12) and attaches nothing.
    void AttachList(std::string_view format, const std::vector<QLineEdit*>& edits);
    void AttachListChecked(std::string_view format, const std::vector<QLineEdit*>& edits,
                           CheckFunction check);
    // Removes the edit's rule; an edit without a rule is ignored.
    void Detach(QLineEdit* edit);
    // The rule's accepted text becomes the edit's text.
    void RememberText(QLineEdit* edit);
    // The dialog's own change and exit handlers of an attached edit.
    void SetEditHandlers(QLineEdit* edit, EditHandler onChange, EditHandler onExit);

    Rule* FindRule(const QLineEdit* edit) const;
    // How the edit's text breaks its rule, judged as when the edit loses the focus but without
    // touching the edit: no value when the text keeps the rule (or the edit has none), else the
    // message to show (for a check function that shows no message, the form the edit takes), empty
    // when the rule's own check failed and showed its message itself. A write
    // that takes the edit's text asks this first, so that a value never left with is refused as it
    // would be on leaving.
    std::optional<std::string> RuleBreach(QLineEdit* edit);
    int RuleCount() const { return static_cast<int>(rules_.size()); }

    // Where the captions of the fields come from: the owner of the bindings knows each bound edit's
    // variable and its caption; an edit it does not know is named by the label beside it in its form.
    void SetCaptionSource(CaptionSource source) { captionSource_ = std::move(source); }
    std::string CaptionOf(const QLineEdit* edit) const;
    // The message with the edit's field named before it ("Port: Please enter ..."); the message alone
    // where the field has no caption.
    std::string NamedMessage(const QLineEdit* edit, std::string_view message) const;
    // Refuses the edit's text: the message (none when empty) and the focus back in the edit. Leaving the
    // edit with a failed check also puts back the text the edit held when the user entered it
    // (`restore`); a write that refuses a text the user never left keeps it, for the user to mend.
    void Refuse(QLineEdit* edit, const QString& message, bool restore);

    QWidget* Owner() const { return owner_; }
    void SetOwner(QWidget* owner) { owner_ = owner; }

    // The handlers run on every change of an attached edit's text and when it loses the focus.
    void OnEditChange(QLineEdit* edit);
    void OnEditExit(QLineEdit* edit);

    // 1: a passed exit check makes the edit's text its accepted text.
    bool TrackAccepted = true;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Install(const VkEditConstraintSpec& spec, QLineEdit* edit, CheckFunction check);
    // Judges a change the user made (see snmp/vkeditconstraintinput.h): whether it goes on to
    // OnEditChange as it stands. A text taken whole in another form has gone through OnEditChange as that
    // form; a refused change has given the edit back the text it showed before, and is told.
    bool TakeUserChange(QLineEdit* edit);
    // Puts the text into the edit as the rule's own change: no text the program showed, and (`quiet`) no
    // change for OnEditChange either.
    void SetTextByRule(QLineEdit* edit, const QString& text, bool quiet);
    // Notes where the input the event brings to the edit comes from: keys, or a text put in at once.
    void NoteInputSource(QLineEdit* edit, const QEvent* event);
    // Tells the user of a refused key or text once the change has ended (a message box must not open
    // inside the edit's own handling of a key, a paste or a drop). Refusals made before it is told (keys
    // typed on quickly, a held key) are told with it, each once.
    void TellRefusal(const QString& message);
    void RemoveRule(const QLineEdit* edit);
    void FailExit(QLineEdit* edit, const std::string& message);
    void MoveFocusToNextControl(QLineEdit* edit);

    QPointer<QWidget> owner_;
    std::vector<std::unique_ptr<Rule>> rules_;
    CaptionSource captionSource_;
    // The edit whose text the user has just changed (its textEdited came before its textChanged), and
    // whether the rule itself is changing an edit's text: neither is a text the program put there.
    const QLineEdit* userEdited_ = nullptr;
    bool filtering_ = false;
    // The rule is giving an edit back the text it showed before a refused change.
    bool restoring_ = false;
    // The edit whose change under way comes from a key the user typed (null: any change of the user's is
    // a text put in at once, a paste, a drop, an input method's text); noted as the key reaches the edit
    // and forgotten once it has been handled.
    QPointer<const QLineEdit> keyEdit_;
    // The refusals not yet told.
    QStringList untold_;
    // The edit being left is left by Tab or Shift+Tab.
    bool leavingByKey_ = false;
};
