#pragma once

#include "framework/featureform.h"

// The AAA server groups: groups are listed with their eight members (shown, never edited), added by name
// and deleted; the switch's default groups are never deleted. Nothing acts before the table's walk has
// ended.
class TServerGroupForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TServerGroupForm(QWidget* owner);

    FeatureRequest* ServerGroupRequest = nullptr;

    void AddButtonClick();
    void DeleteButtonClick();

private:
    // The members' controls, which only show the selected group.
    void DisableMembers();
};

// The AAA servers, each an address and an authentication protocol with its port, key, time-out and retry
// count: added, changed (the settings typed) and deleted after a question. All requests block.
class TServerInformationForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TServerInformationForm(QWidget* owner);

    FeatureRequest* ServerRequest = nullptr;

    void AddButtonClick();
    void EditButtonClick();
    void DeleteButtonClick();
    // Empties the five edits; the protocol keeps its choice.
    void ResetEditor();

private:
    // The settings whose edits are empty, left out of a write.
    std::vector<int> EmptySettings() const;
};

// The AAA server settings: adds a server (address and protocol) to a server group or removes it from one.
// What was typed stays after Set, so that several operations can follow one another.
class TAAASrvCtrlForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TAAASrvCtrlForm(QWidget* owner);

    FeatureRequest* MemberRequest = nullptr;

    void btnSetClick();
};
