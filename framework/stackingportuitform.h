#pragma once

#include "snmp/sessionports.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <QSize>
#include <QWidget>

class QCheckBox;
class QScrollArea;
class QTabWidget;

// The unit/port selector: a borderless form that dialogs embed in a panel or tab sheet to let the user
// tick ports. It holds one page per stack unit, each with 64 port check boxes captioned 1 to 64, of which
// only as many are shown as the unit's model has front ports; the page tabs are never shown. Dialogs bind
// a unit's boxes (PortBoxes, 64 per page in page order) to a port-list variable.
//
// A page lays its boxes out in the columns it was given where its pane is wide enough, and in fewer
// where it is not, so that every port's caption shows without scrolling sideways; a box is as wide as
// the design makes it, or as its caption needs. The selector asks for the height of every shown row in
// the columns it shows (more rows where a narrow pane gives it fewer columns), so that a dialog shows
// all of its ports without scrolling; only a pane that cannot have that height scrolls down.
class TStackingPortUitForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPortsPerUnit = kPortsPerStackUnit;
    // The point size of the boxes' font, which the box geometry is measured in.
    static constexpr int kFontPointSize = 8;
    static constexpr QSize kDesignSize{543, 252};

    explicit TStackingPortUitForm(QWidget* owner);
    ~TStackingPortUitForm() override;

    QTabWidget* UnitPageControl = nullptr;
    // The scroll box made last.
    QScrollArea* ScrollBox = nullptr;
    // Unit u's port p is entry (u - 1) x 64 + p - 1.
    std::vector<QCheckBox*> PortBoxes;
    // Entry u - 1 is unit u's page.
    std::vector<QWidget*> UnitSheets;

    // bare: hides the page control and puts one scroll box on the form, without boxes. Otherwise adds a
    // page with the caption holding `count` invisible boxes captioned from 1 in `columns` columns; the
    // first-port argument does not change the captions.
    void AddUnitPage(const std::string& caption, int firstPort, int count, int columns, bool bare);
    // Appends " " and the suffix to unit u's page caption and shows the page and its first `count` boxes.
    // A unit text that is no number, a unit without a page or a count beyond the page's boxes ends the call
    // there without a message. The first-port and columns arguments are not used.
    void ShowUnitPorts(std::string_view unitText, std::string_view suffix, int firstPort, int count,
                       int columns);

    void UncheckAll();
    void CheckAll();
    void EnableAll();
    void DisableAll();
    // The number of ticked boxes among the first unit's boxes (at most 64; only boxes that exist).
    int CountChecked() const;

    // The caption of unit u's page (for display and tests), and whether the page is shown.
    QString UnitCaption(int unit) const;
    bool UnitShown(int unit) const;

    // The geometry of box k (0-based) of a page with `columns` columns, in pixels, for a box of the given
    // height: left, top and width as the design places them.
    static QRect PortBoxGeometry(int k, int columns, int boxHeight);
    // The number of columns unit u's page shows its boxes in now.
    int ColumnsShown(int unit) const;

    // The design width (widened where the boxes' captions need more than the design gives them) and the
    // height of the shown rows of ports in the columns shown.
    QSize sizeHint() const override;
    // The layout's least width, and the height of the shown rows in the columns shown: a layout never
    // cuts a row of ports off.
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One unit page's grid: its scroll box, the widget that holds its boxes, the design's columns, the
    // first of its boxes in PortBoxes, and the columns it was laid out in last.
    struct UnitGrid {
        QScrollArea* scroll = nullptr;
        QWidget* area = nullptr;
        int columns = 1;
        std::size_t first = 0;
        std::size_t count = 0;
        int shownColumns = 1;
    };
    // Places the page's boxes in as many of its columns as its pane's width holds; where that changes
    // the rows shown, the layouts around are asked again.
    void LayOutGrid(UnitGrid& grid);
    // The height the page's shown boxes take in the columns it shows, with the pane's frame.
    int ShownRowsHeight(const UnitGrid& grid) const;
    // The distance between neighbouring columns: the design's, or the widest box where that is more.
    int ColumnPitch(const UnitGrid& grid) const;

    std::vector<UnitGrid> grids_;

    static constexpr int kBottomMargin = 8;
};

// StackingEnabled and GetModelPortCount: snmp/sessionports.h.

// "0,1,2,...,63": the bit positions that bind a unit page's 64 boxes.
std::string MakePortIndexList();

// Puts the selector into the sheet, filling it, with one unit page "Unit1" of 64 boxes in 12 columns (or
// the columns given) of which GetModelPortCount(ModelName) are shown, captioned with the model name.
void EmbedPortSelector(TStackingPortUitForm* selector, QWidget* sheet, int columns = 12);
// Adds a tab sheet with the caption (and a visible tab) to the page control and embeds the selector in it.
QWidget* AddPortSelectorPage(const QString& caption, TStackingPortUitForm* selector, QTabWidget* pageControl);
