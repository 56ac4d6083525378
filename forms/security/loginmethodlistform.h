#pragma once

#include "forms/security/securitylogic.h"
#include "framework/featureform.h"

#include <optional>
#include <vector>

// The AAA login method lists (list kind 1) or enable method lists (list kind 0): each list tries up to four
// methods in order. Lists are added, changed and deleted; the list named "default" is never deleted. A
// method placed after local (enable lists: local-enabled) or none is never tried: Add and Edit ask whether
// the user wants to change the list first. All requests block.
class TLoginMethodListForm : public TFeatureForm {
    Q_OBJECT
public:
    TLoginMethodListForm(QWidget* owner, int listKind);

    const int ListKind;
    FeatureRequest* MethodListRequest = nullptr;

    void AddButtonClick();
    void EditButtonClick();
    void DeleteButtonClick();
    // Whether no method follows a local or none method; keeps the four slots it found.
    bool CheckMethodOrder();
    // The variables (type and server group) of the methods to leave out of the next write: those after
    // the first local or none method of the slots CheckMethodOrder last found, and every unset one.
    std::vector<int> DropIneffectiveMethods() const;
    // Empties the editor: every method type back to "other".
    void ResetEditor();

private:
    int LocalType() const;
    std::optional<int> ShownType(int method) const;
    // The server-group variables of the methods whose server-group edit is empty.
    std::vector<int> EmptyServerGroups() const;
    void FollowTypeChoice(int method);

    MethodTypes slots_{};
};
