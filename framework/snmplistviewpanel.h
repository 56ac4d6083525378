#pragma once

#include "framework/snmpeditorpanel.h"

#include <functional>
#include <string>
#include <vector>

class QDialog;
class TListViewPanel;

// The request panel of a table: a report list of the table's rows in the client area, and Add, Edit and
// Delete. The editor rows stay hidden in the panel and are lent to a modal Add or Edit dialog, which
// writes them with the editor panel's write; rows are created and removed by writing the table's status
// variable with the add and delete values (such as "createAndGo" and "destroy").
class TSNMPListViewPanel : public TSNMPEditorPanel {
    Q_OBJECT
public:
    using Hook = std::function<void(QObject* sender)>;

    TSNMPListViewPanel(QWidget* owner, VkSNMPRequest2Edits* request);

    // Names the status row and the value Add writes there (an item of the row's drop-down list) and
    // shows "Add"; a value that is not offered is refused and changes nothing.
    void SetAddStatus(int row, const std::string& value);
    void SetDeleteStatus(int row, const std::string& value);
    void ShowStopButton();

    void RefreshClick(QObject* sender);
    void AddClick(QObject* sender);
    void EditClick(QObject* sender);
    void DeleteClick(QObject* sender);
    void ListClick();
    void ListDblClick();
    void ListCountChange();
    // The hint of the row under (x, y) of the list's viewport: every column's caption, padded with tabs
    // to the longest caption, two blanks and the row's text; empty where there is no row.
    QString ListMouseMove(int x, int y) const;

    void ShowAddDialog();
    void ShowEditDialog();
    void ClearRowsBeforeAdd(QObject* sender);

    TListViewPanel* List = nullptr;
    Hook BeforeAdd;
    Hook AfterAdd;
    Hook BeforeEdit;
    Hook AfterEdit;
    // What a double click on a row runs; a caller clears it so that rows can only be added and deleted.
    std::function<void()> OnListDblClick;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // True when the row is a drop-down list that offers the value.
    bool OffersOption(int row, const std::string& value) const;
    QString DialogCaption(const char* suffix) const;
    // The Add and Edit dialogs' shared frame: the dialog, its request panel over this panel's request
    // (sharing this panel's status bar, writing with this panel's write) and the editor lent to it.
    struct RowDialog;
    void RunRowDialog(RowDialog& dialog);
    void UpdateRowButtons();
    // Stops a walk under way and lets it end; false when it does not end in time (the user is told) or
    // the dialog was closed meanwhile.
    bool EndWalk();
};

// The hint text of one list row: per column its caption, tab characters as many as the caption is
// shorter than the longest caption, two blanks, the row's text and a line feed.
std::string RowHintText(const std::vector<std::string>& captions, const std::vector<std::string>& texts);
