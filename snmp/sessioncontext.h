#pragma once

#include "platform/reportlistview.h"

#include <functional>
#include <string>
#include <string_view>

#include <QLabel>
#include <QPointer>

class VkSNMPRequest2Edits;

// Session-wide values that the main window sets while it starts and that the menu commands, the form
// framework and the feature dialogs read. They live here, below every library that reads them, so that
// no dialog includes the main window.

// The switch address given on the command line; every dialog caption ends with ": " and it.
extern std::string DeviceAddress;
// The switch's sysObjectID as read when the main window was created ("" when the read failed).
extern std::string ModelObjectId;
// "KMR-6400-28", "KMR-6400-52", or empty for another device.
extern std::string ModelName;
// The equipment mode as read at the main window's first activation: "enabled", "disabled" or "other";
// empty until it has been read.
extern std::string StackingMode;
// The scale of dialog sizes: 1.0 on a screen of 96 dots per inch, else 1.25.
extern double UiScale;

// The main window's hidden controls and requests that dialogs use directly. The main window fills
// them when it creates them and clears them before it frees them; null while no main window exists.
struct MainWindowParts {
    // The stacking mode as text ("disabled" until it has been read).
    QPointer<QLabel> ST_StackMode;
    // The sysObjectID as text, and the blocking request that reads it again.
    QPointer<QLabel> ST_ModuleOID;
    VkSNMPRequest2Edits* ObjectIdRequest = nullptr;
    // The spanning-tree version as the name of its value ("stp", "rstp", "mstp"), and the blocking
    // request whose Get refreshes it.
    QPointer<QLabel> ST_STPVersion;
    VkSNMPRequest2Edits* StpVersionRequest = nullptr;
    // The stack unit table, one row per unit: the unit ID, then "MAC Address", "Start Port", "Port
    // Range", "Front Panel Led Status", "Current Mode", "Version", "Module Name", "Exist State"; and the
    // asynchronous request that fills it (a Get refills it without waiting).
    QPointer<ReportListView> UnitListView;
    VkSNMPRequest2Edits* UnitTableRequest = nullptr;
    // Tells a line in the main window's status line and keeps it there until the user's next press: what
    // a dialog closed before its write ended says of that write, since the dialog's own status line went
    // with it. Empty while no main window exists (nothing is told then).
    std::function<void(const std::string& line)> TellClosedWrite;
};
extern MainWindowParts MainWindow;

// The sysObjectID values of the two models.
inline constexpr std::string_view kModel28ObjectId = "1.3.6.1.4.1.77413.10.114.1.1";
inline constexpr std::string_view kModel52ObjectId = "1.3.6.1.4.1.77413.10.114.1.3";
inline constexpr std::string_view kModel28Name = "KMR-6400-28";
inline constexpr std::string_view kModel52Name = "KMR-6400-52";

// Which model a sysObjectID names, compared as text without regard to letter case.
enum class SwitchModel { Other, Kmr6428, Kmr6452 };
SwitchModel ModelOfObjectId(std::string_view objectId);
// The model name of a sysObjectID: one of the two names, or empty for another device.
std::string_view ModelNameOf(std::string_view objectId);

// Puts every value back to its state before start-up (tests run several main windows in one process).
void ResetSessionContext();
