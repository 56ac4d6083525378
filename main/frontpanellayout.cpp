#include "main/frontpanellayout.h"

#include <algorithm>
#include <array>

namespace {

// The name grows by appending: "prefix + std::to_string(port)" inserts the prefix in front of the number's
// string, where GCC 12 at -O3 (the release build) sees a copy of impossible length and warns
// (-Wstringop-overflow), a false alarm.
std::string PortName(const char* prefix, int port, const char* suffix) {
    std::string name = prefix;
    name += std::to_string(port);
    name += suffix;
    return name;
}

// The LED, body and strip of an ordinary port, each bound at left 0 to the port's pair 2n + 6.
void BindPort(FrontPanelLayout& layout, int port, LedMapId led, LedMapId body, LedMapId strip, int ledSize,
              int bodyWidth, int bodyHeight, int stripHeight) {
    const int position = 2 * port + 6;
    layout.leadingBindings.push_back(
        {PortName("Port", port, "LedPanel"), position, led, 0, ledSize, ledSize});
    layout.leadingBindings.push_back(
        {PortName("Port", port, "Panel"), position, body, 0, bodyWidth, bodyHeight});
    layout.leadingBindings.push_back(
        {PortName("P", port, "Panel"), position, strip, 0, bodyWidth, stripHeight});
}

// The two entries of a combo port: its copper LED panel at copperEntry and its fibre LED panel at the
// next entry, each bound with the shape's left and square size, and each naming the other. (The bindings
// are named before the entries take them: built inside an entry's braces, GCC 12 at -O3 reports the
// binding's panel name as maybe uninitialised where the temporary entry dies, a false alarm.)
void AddComboEntries(FrontPanelLayout& layout, int port, int copperEntry, int left, int size) {
    const std::string copper = PortName("Port", port, "LedPanel");
    const std::string fiber = PortName("Port", port, "LedPanelF");
    const LedBinding copperLed{copper, 2 * copperEntry + 6, LedMapId::ComboPortLed, left, size, size};
    const LedBinding fiberLed{fiber, 2 * copperEntry + 8, LedMapId::ComboPortLed, left, size, size};
    layout.comboEntries.push_back({copperEntry, copperLed, fiber});
    layout.comboEntries.push_back({copperEntry + 1, fiberLed, copper});
}

FrontPanelLayout Build6428() {
    FrontPanelLayout layout;
    layout.model = FrontModel::Kmr6428;
    layout.modelName = "KMR-6400-28";
    layout.singleOctetCount = 6;
    layout.ledTimeoutFiveSeconds = true;
    auto& panels = layout.panels;

    // System LEDs, each bound to its own single octet.
    const struct {
        const char* name;
        int top;
        int position;
        const char* label;
    } systemLeds[] = {
        {"PowerLedPanel", 38, 2, "Power"},
        {"ConsoleLedPanel", 50, 3, "Console"},
        {"RPSPanel", 64, 4, "RPS"},
        {"MasterPanel", 78, 5, "Master"},
    };
    for (const auto& led : systemLeds) {
        panels.push_back({led.name, 33, led.top, 4, 4, true, PanelRole::SystemLed, 0, led.label});
    }
    // Bound in the order power, console, master, RPS.
    for (const char* name : {"PowerLedPanel", "ConsoleLedPanel", "MasterPanel", "RPSPanel"}) {
        const auto* led = std::find_if(std::begin(systemLeds), std::end(systemLeds),
                                       [name](const auto& l) { return std::string_view(l.name) == name; });
        layout.leadingBindings.push_back({name, led->position, LedMapId::System, 0, 4, 4});
    }

    // The two LEDs of the pair at octet 6.
    panels.push_back({"Port0LedPanel", 228, 61, 8, 4, true, PanelRole::SystemLed, 0, ""});
    panels.push_back({"Port01LedPanel", 245, 61, 8, 4, true, PanelRole::SystemLed, 0, ""});
    layout.leadingBindings.push_back({"Port0LedPanel", 6, LedMapId::PortLed, 0, 8, 4});
    layout.leadingBindings.push_back({"Port01LedPanel", 6, LedMapId::PortLed, 0, 8, 4});

    // Ports 1-24: LEDs in six columns of four, bodies and strips in pairs over the sockets.
    constexpr std::array<int, 6> ledColumns = {87, 99, 113, 126, 138, 152};
    constexpr std::array<int, 4> ledRows = {33, 49, 65, 81};
    for (int port = 1; port <= 24; ++port) {
        panels.push_back({PortName("Port", port, "LedPanel"), ledColumns[static_cast<size_t>((port - 1) / 4)],
                          ledRows[static_cast<size_t>((port - 1) % 4)], 5, 5, true, PanelRole::PortLed,
                          port});
        const int pair = (port + 1) / 2;
        const int left = pair <= 6 ? 274 + 29 * (pair - 1) : 456 + 29 * (pair - 7);
        const bool odd = port % 2 == 1;
        panels.push_back(
            {PortName("Port", port, "Panel"), left, odd ? 45 : 62, 24, 6, true, PanelRole::PortBody, port});
        panels.push_back(
            {PortName("P", port, "Panel"), left, odd ? 42 : 68, 24, 3, true, PanelRole::PortStrip, port});
        BindPort(layout, port, LedMapId::PortLed, LedMapId::PortPanel, LedMapId::PortStrip, 6, 24, 6, 3);
    }

    // Combo ports 25-28: a copper and a fibre LED panel at one place, invisible until the media read.
    constexpr std::array<int, 4> comboTops = {32, 48, 65, 81};
    for (int port = 25; port <= 28; ++port) {
        const int top = comboTops[static_cast<size_t>(port - 25)];
        panels.push_back(
            {PortName("Port", port, "LedPanel"), 165, top, 6, 6, false, PanelRole::PortLed, port});
        panels.push_back(
            {PortName("Port", port, "LedPanelF"), 165, top, 6, 6, false, PanelRole::PortLed, port});
        AddComboEntries(layout, port, 25 + 2 * (port - 25), 1, 4);
    }

    // Bodies and strips of the combo ports: fibre cages and copper sockets.
    const struct {
        const char* body;
        const char* strip;
        int left;
        int bodyTop;
        int stripTop;
        int width;
        int port;
        bool fiber;
    } comboBodies[] = {
        {"Port25FPanel", "P25FPanel", 636, 46, 42, 31, 25, true},
        {"Port26FPanel", "P26FPanel", 636, 61, 67, 32, 26, true},
        {"Port27FPanel", "P27FPanel", 713, 46, 42, 31, 27, true},
        {"Port28FPanel", "P28FPanel", 713, 61, 67, 30, 28, true},
        {"Port25TPanel", "P25TPanel", 679, 45, 41, 23, 25, false},
        {"Port26TPanel", "P26TPanel", 678, 62, 68, 24, 26, false},
        {"Port27TPanel", "P27TPanel", 756, 45, 41, 22, 27, false},
        {"Port28TPanel", "P28TPanel", 756, 62, 68, 23, 28, false},
    };
    for (const auto& c : comboBodies) {
        panels.push_back({c.body, c.left, c.bodyTop, c.width, 6, true,
                          c.fiber ? PanelRole::FiberBody : PanelRole::PortBody, c.port});
        panels.push_back({c.strip, c.left, c.stripTop, c.width, 4, true,
                          c.fiber ? PanelRole::FiberStrip : PanelRole::PortStrip, c.port});
    }
    // Bound whatever the media read found, in this order, with these shape widths.
    const struct {
        const char* body;
        const char* strip;
        int position;
        int width;
    } comboBindings[] = {
        {"Port25TPanel", "P25TPanel", 56, 23}, {"Port25FPanel", "P25FPanel", 58, 31},
        {"Port26TPanel", "P26TPanel", 60, 24}, {"Port26FPanel", "P26FPanel", 62, 31},
        {"Port27TPanel", "P27TPanel", 64, 24}, {"Port27FPanel", "P27FPanel", 66, 31},
        {"Port28FPanel", "P28FPanel", 70, 31}, {"Port28TPanel", "P28TPanel", 68, 24},
    };
    for (const auto& c : comboBindings) {
        layout.trailingBindings.push_back({c.body, c.position, LedMapId::ComboPortPanel, 0, c.width, 6});
        layout.trailingBindings.push_back({c.strip, c.position, LedMapId::ComboPortStrip, 0, c.width, 4});
    }
    return layout;
}

FrontPanelLayout Build6452() {
    FrontPanelLayout layout;
    layout.model = FrontModel::Kmr6452;
    layout.modelName = "KMR-6400-52";
    layout.singleOctetCount = 7;
    layout.ledTimeoutFiveSeconds = false;
    auto& panels = layout.panels;

    panels.push_back({"PowerLedPanel", 27, 43, 4, 4, true, PanelRole::SystemLed, 0, "Power"});
    panels.push_back({"MgmtLedPanel", 27, 56, 4, 4, true, PanelRole::SystemLed, 0, "Mgmt"});
    panels.push_back({"RPSPanel", 27, 69, 4, 4, true, PanelRole::SystemLed, 0, "RPS"});
    panels.push_back({"MasterPanel", 27, 80, 4, 4, true, PanelRole::SystemLed, 0, "Master"});
    // Bound in the order power, RPS, management, master.
    layout.leadingBindings.push_back({"PowerLedPanel", 2, LedMapId::System, 0, 4, 4});
    layout.leadingBindings.push_back({"RPSPanel", 4, LedMapId::System, 0, 4, 4});
    layout.leadingBindings.push_back({"MgmtLedPanel", 6, LedMapId::System, 0, 4, 4});
    layout.leadingBindings.push_back({"MasterPanel", 5, LedMapId::System, 0, 4, 4});

    // One row of 52 port LEDs (6 x 6 at top 13); those of ports 51 and 52 wait for the media read.
    constexpr std::array<int, 52> ledLefts = {
        89,  99,  112, 125, 138, 150, 163, 174, 188, 200, 213, 224, 238, 250, 263, 275, 299, 310,
        322, 334, 348, 360, 372, 385, 398, 410, 423, 435, 448, 460, 473, 485, 507, 520, 534, 545,
        557, 569, 583, 595, 607, 620, 633, 645, 658, 670, 683, 695, 718, 729, 750, 762};
    for (int port = 1; port <= 52; ++port) {
        panels.push_back({PortName("Port", port, "LedPanel"), ledLefts[static_cast<size_t>(port - 1)], 13, 6,
                          6, port < 51, PanelRole::PortLed, port});
    }
    panels.push_back({"Port51LedPanelF", 750, 13, 6, 6, false, PanelRole::PortLed, 51});
    panels.push_back({"Port52LedPanelF", 762, 13, 6, 6, false, PanelRole::PortLed, 52});

    // Bodies and strips of ports 1-48, in pairs over the sockets, three groups of eight pairs.
    for (int port = 1; port <= 48; ++port) {
        const int pair = (port + 1) / 2;
        const int left = pair <= 8    ? 86 + 25 * (pair - 1)
                         : pair <= 16 ? 296 + 25 * (pair - 9)
                                      : 506 + 25 * (pair - 17);
        const bool odd = port % 2 == 1;
        panels.push_back({PortName("Port", port, "Panel"), left, odd ? 49 : 64, 23, odd ? 6 : 5, true,
                          PanelRole::PortBody, port});
        panels.push_back(
            {PortName("P", port, "Panel"), left, odd ? 46 : 69, 23, 3, true, PanelRole::PortStrip, port});
        BindPort(layout, port, LedMapId::PortLed, LedMapId::PortPanel, LedMapId::PortStrip, 6, 23, 6, 3);
    }
    // Ports 49-52: fibre cages.
    const struct {
        int port;
        int left;
        int bodyTop;
        int stripTop;
    } fibers[] = {{49, 714, 49, 46}, {50, 714, 65, 70}, {51, 746, 49, 46}, {52, 746, 65, 70}};
    for (const auto& f : fibers) {
        panels.push_back({PortName("Port", f.port, "Panel"), f.left, f.bodyTop, 24, 5, true,
                          PanelRole::FiberBody, f.port});
        panels.push_back(
            {PortName("P", f.port, "Panel"), f.left, f.stripTop, 24, 3, true, PanelRole::FiberStrip, f.port});
    }
    for (int port = 49; port <= 50; ++port) {
        BindPort(layout, port, LedMapId::ComboPortLed, LedMapId::ComboPortPanel, LedMapId::ComboPortStrip, 6,
                 24, 6, 3);
    }

    for (int port = 51; port <= 52; ++port) {
        AddComboEntries(layout, port, 51 + 2 * (port - 51), 0, 6);
    }
    // The bodies and strips of ports 51 and 52 follow their fibre entries.
    for (int port = 51; port <= 52; ++port) {
        const int position = port == 51 ? 110 : 114;
        layout.trailingBindings.push_back(
            {PortName("Port", port, "Panel"), position, LedMapId::ComboPortPanel, 0, 24, 6});
        layout.trailingBindings.push_back(
            {PortName("P", port, "Panel"), position, LedMapId::ComboPortStrip, 0, 24, 3});
    }
    return layout;
}

} // namespace

const IndicatorPanel* FrontPanelLayout::FindPanel(std::string_view name) const {
    const auto it =
        std::find_if(panels.begin(), panels.end(), [name](const auto& p) { return p.name == name; });
    return it == panels.end() ? nullptr : &*it;
}

const FrontPanelLayout& FrontLayout(FrontModel model) {
    static const FrontPanelLayout layout6428 = Build6428();
    static const FrontPanelLayout layout6452 = Build6452();
    return model == FrontModel::Kmr6428 ? layout6428 : layout6452;
}

std::string ComboCode(std::string_view hexText, int entry) {
    const std::size_t start = static_cast<std::size_t>(4 * entry + 12);
    if (entry < 0 || start >= hexText.size()) {
        return {};
    }
    return std::string(hexText.substr(start, 4));
}

MediaDecision DecideMedia(FrontModel model, std::string_view code) {
    const auto isOneOf = [code](std::initializer_list<std::string_view> codes) {
        return std::find(codes.begin(), codes.end(), code) != codes.end();
    };
    if (model == FrontModel::Kmr6428) {
        if (isOneOf({"0101", "8201"})) {
            return MediaDecision::Hide;
        }
        if (isOneOf({"8202", "0202", "8203", "0203"})) {
            return MediaDecision::Bind;
        }
        return MediaDecision::Keep;
    }
    if (isOneOf({"0101", "0000", "0100"})) {
        return MediaDecision::Hide;
    }
    if (isOneOf({"8202", "8201", "8203", "0203"})) {
        return MediaDecision::Bind;
    }
    return MediaDecision::Keep;
}
