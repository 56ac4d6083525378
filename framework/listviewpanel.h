#pragma once

#include <cstdint>
#include <string>

#include <QSize>
#include <QWidget>

class ReportListView;
class TCtrlBtnPanel;
class VkSNMPRequest2Edits;

// The report list of a table panel, bound to the request so that a walk fills it with one row per
// table row, and the add and delete status of the table: which variable Add and Delete write, and what.
class TListViewPanel : public QWidget {
    Q_OBJECT
public:
    TListViewPanel(QWidget* owner, VkSNMPRequest2Edits* request);

    // The button set of a list: the row count, "Refresh", "Edit" and "Close"; "Add" and "Delete"
    // when their status is set ("Edit" and "Delete" disabled until a row is selected).
    virtual void ArrangeCtrlBtn(TCtrlBtnPanel* buttons);

    // Number of rows the list holds now, and of those it shows (rows arrive on the screen in batches).
    int ItemCount() const;
    int ShownCount() const;
    // The list row selected now, or -1.
    int SelectedRow() const;

    QSize sizeHint() const override;

    ReportListView* ListView = nullptr;
    int32_t DeleteStatusIndex = -1;
    int32_t AddStatusIndex = -1;
    std::string AddStatusValue;
    std::string DeleteStatusValue;

    static constexpr int kCharWidth = 8;
    static constexpr int kMaxWidth = 450;
    static constexpr int kHeight = 350;

private:
    QSize designSize_;
};
