#pragma once

#include <string>
#include <string_view>
#include <vector>

// Where every indicator of a model's front sits and which octet of the LED status string drives it.
// Both front panels are built from these tables: the indicator panels (small child windows over the
// front picture), the LED bindings made unconditionally, and the combo-port entries whose LED is bound
// only when the media read finds that medium in use.

enum class FrontModel { Kmr6428, Kmr6452 };

// The colour maps of the dictionary, by indicator kind.
enum class LedMapId {
    System,
    PortLed,
    PortPanel,
    PortStrip,
    ComboPortLed,
    ComboPortPanel,
    ComboPortStrip,
};

// What an indicator panel shows, for the front picture.
enum class PanelRole {
    SystemLed, // a system LED (power, console, RPS, master, management)
    PortLed,   // the small LED of a port
    PortBody,  // a coloured bar over a copper port's socket
    PortStrip, // a thin bar along a copper port's socket
    FiberBody, // a coloured bar over a fibre (SFP) port's cage
    FiberStrip,
};

struct IndicatorPanel {
    std::string name;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool visible = true; // at creation
    PanelRole role = PanelRole::PortLed;
    int port = 0;      // the port number for port panels, 0 for system LEDs
    std::string label; // the caption printed beside a system LED on the front picture
};

// One LED shape registered with the LED request: placed in the panel at `left`, top 0.
struct LedBinding {
    std::string panel;
    int position = 0; // octet position in the status string
    LedMapId map = LedMapId::PortLed;
    int left = 0;
    int width = 0;
    int height = 0;
};

// What the media read decides for one combo entry.
enum class MediaDecision {
    Hide, // the entry's LED panel is made invisible
    Bind, // the entry's LED panel is shown and bound, the other medium's LED panel hidden
    Keep, // nothing changes: the panel keeps its state (invisible)
};

struct ComboEntry {
    int entry = 0; // the entry number: its code is read at octets 2 x entry + 6 and + 7
    LedBinding led;
    std::string otherMediumPanel;
};

struct FrontPanelLayout {
    FrontModel model = FrontModel::Kmr6428;
    std::string modelName;
    int width = 800;
    int height = 111;
    int singleOctetCount = 0;           // octet mode 2 with this many leading single octets
    bool ledTimeoutFiveSeconds = false; // the LED request waits 5 s for a reply instead of the default
    std::vector<IndicatorPanel> panels;
    // Bound before the media detection, in this order.
    std::vector<LedBinding> leadingBindings;
    std::vector<ComboEntry> comboEntries;
    // Bound after the media detection, in this order.
    std::vector<LedBinding> trailingBindings;

    const IndicatorPanel* FindPanel(std::string_view name) const;
};

const FrontPanelLayout& FrontLayout(FrontModel model);

// The code of a combo entry in the hexadecimal text of the status string: the four characters from
// 1-based position 4 x entry + 13 (fewer, or none, when the text is shorter).
std::string ComboCode(std::string_view hexText, int entry);

// The decision of a model for a combo entry's code (compared as whole texts, case-sensitively).
MediaDecision DecideMedia(FrontModel model, std::string_view code);
