// The front layouts of the two models: where the indicators sit, which octet drives each one, how the
// media read decides the combo LEDs, and the picture drawn under them.

#include "main/frontpanellayout.h"
#include "main/frontpicture.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

#include <QImage>

namespace {

const LedBinding* FindBinding(const std::vector<LedBinding>& bindings, std::string_view panel) {
    for (const LedBinding& b : bindings) {
        if (b.panel == panel) {
            return &b;
        }
    }
    return nullptr;
}

} // namespace

TEST(FrontPanelLayout, EveryIndicatorOfBothModelsSitsWhereTheFrontHasIt) {
    const struct {
        FrontModel model;
        const char* panel;
        int left, top, width, height;
        bool visible;
    } cases[] = {
        {FrontModel::Kmr6428, "PowerLedPanel", 33, 38, 4, 4, true},
        {FrontModel::Kmr6428, "MasterPanel", 33, 78, 4, 4, true},
        {FrontModel::Kmr6428, "Port01LedPanel", 245, 61, 8, 4, true},
        {FrontModel::Kmr6428, "Port1LedPanel", 87, 33, 5, 5, true},
        {FrontModel::Kmr6428, "Port8LedPanel", 99, 81, 5, 5, true},
        {FrontModel::Kmr6428, "Port24LedPanel", 152, 81, 5, 5, true},
        {FrontModel::Kmr6428, "Port1Panel", 274, 45, 24, 6, true},
        {FrontModel::Kmr6428, "P2Panel", 274, 68, 24, 3, true},
        {FrontModel::Kmr6428, "Port13Panel", 456, 45, 24, 6, true},
        {FrontModel::Kmr6428, "P24Panel", 601, 68, 24, 3, true},
        {FrontModel::Kmr6428, "Port27LedPanelF", 165, 65, 6, 6, false},
        {FrontModel::Kmr6428, "Port26FPanel", 636, 61, 32, 6, true},
        {FrontModel::Kmr6428, "P28TPanel", 756, 68, 23, 4, true},
        {FrontModel::Kmr6452, "MgmtLedPanel", 27, 56, 4, 4, true},
        {FrontModel::Kmr6452, "Port1LedPanel", 89, 13, 6, 6, true},
        {FrontModel::Kmr6452, "Port17LedPanel", 299, 13, 6, 6, true},
        {FrontModel::Kmr6452, "Port50LedPanel", 729, 13, 6, 6, true},
        {FrontModel::Kmr6452, "Port51LedPanel", 750, 13, 6, 6, false},
        {FrontModel::Kmr6452, "Port52LedPanelF", 762, 13, 6, 6, false},
        {FrontModel::Kmr6452, "Port2Panel", 86, 64, 23, 5, true},
        {FrontModel::Kmr6452, "P17Panel", 296, 46, 23, 3, true},
        {FrontModel::Kmr6452, "Port48Panel", 681, 64, 23, 5, true},
        {FrontModel::Kmr6452, "P52Panel", 746, 70, 24, 3, true},
    };
    for (const auto& c : cases) {
        const IndicatorPanel* p = FrontLayout(c.model).FindPanel(c.panel);
        ASSERT_NE(p, nullptr) << c.panel;
        EXPECT_EQ(p->left, c.left) << c.panel;
        EXPECT_EQ(p->top, c.top) << c.panel;
        EXPECT_EQ(p->width, c.width) << c.panel;
        EXPECT_EQ(p->height, c.height) << c.panel;
        EXPECT_EQ(p->visible, c.visible) << c.panel;
    }

    for (FrontModel model : {FrontModel::Kmr6428, FrontModel::Kmr6452}) {
        const FrontPanelLayout& layout = FrontLayout(model);
        std::set<std::string> names;
        for (const IndicatorPanel& p : layout.panels) {
            EXPECT_TRUE(names.insert(p.name).second) << "duplicate panel " << p.name;
            EXPECT_GE(p.left, 0) << p.name;
            EXPECT_LE(p.left + p.width, layout.width) << p.name;
            EXPECT_LE(p.top + p.height, layout.height) << p.name;
        }
        // Every binding names a panel of the front.
        for (const auto* list : {&layout.leadingBindings, &layout.trailingBindings}) {
            for (const LedBinding& b : *list) {
                EXPECT_TRUE(names.count(b.panel)) << b.panel;
            }
        }
        for (const ComboEntry& e : layout.comboEntries) {
            EXPECT_TRUE(names.count(e.led.panel)) << e.led.panel;
            EXPECT_TRUE(names.count(e.otherMediumPanel)) << e.otherMediumPanel;
            EXPECT_EQ(e.led.position, 2 * e.entry + 6) << e.led.panel;
        }
    }
    // 4 system LEDs, the two LEDs of octet 6, 24 ports x 3, 8 combo LED panels, 8 combo bodies x 2.
    EXPECT_EQ(FrontLayout(FrontModel::Kmr6428).panels.size(), 4u + 2 + 72 + 8 + 16);
    // 4 system LEDs, 52 + 2 LED panels, 52 bodies and strips.
    EXPECT_EQ(FrontLayout(FrontModel::Kmr6452).panels.size(), 4u + 54 + 104);
}

TEST(FrontPanelLayout, BindsEachIndicatorToItsOctetAndMap) {
    const struct {
        FrontModel model;
        const char* panel;
        int position;
        LedMapId map;
        int left, width, height;
    } cases[] = {
        {FrontModel::Kmr6428, "PowerLedPanel", 2, LedMapId::System, 0, 4, 4},
        {FrontModel::Kmr6428, "ConsoleLedPanel", 3, LedMapId::System, 0, 4, 4},
        {FrontModel::Kmr6428, "MasterPanel", 5, LedMapId::System, 0, 4, 4},
        {FrontModel::Kmr6428, "RPSPanel", 4, LedMapId::System, 0, 4, 4},
        {FrontModel::Kmr6428, "Port0LedPanel", 6, LedMapId::PortLed, 0, 8, 4},
        {FrontModel::Kmr6428, "Port1LedPanel", 8, LedMapId::PortLed, 0, 6, 6},
        {FrontModel::Kmr6428, "Port24Panel", 54, LedMapId::PortPanel, 0, 24, 6},
        {FrontModel::Kmr6428, "P24Panel", 54, LedMapId::PortStrip, 0, 24, 3},
        {FrontModel::Kmr6428, "Port25TPanel", 56, LedMapId::ComboPortPanel, 0, 23, 6},
        {FrontModel::Kmr6428, "P27FPanel", 66, LedMapId::ComboPortStrip, 0, 31, 4},
        {FrontModel::Kmr6428, "Port28TPanel", 68, LedMapId::ComboPortPanel, 0, 24, 6},
        {FrontModel::Kmr6452, "MgmtLedPanel", 6, LedMapId::System, 0, 4, 4},
        {FrontModel::Kmr6452, "Port48LedPanel", 102, LedMapId::PortLed, 0, 6, 6},
        {FrontModel::Kmr6452, "Port48Panel", 102, LedMapId::PortPanel, 0, 23, 6},
        {FrontModel::Kmr6452, "Port49LedPanel", 104, LedMapId::ComboPortLed, 0, 6, 6},
        {FrontModel::Kmr6452, "P50Panel", 106, LedMapId::ComboPortStrip, 0, 24, 3},
        {FrontModel::Kmr6452, "Port51Panel", 110, LedMapId::ComboPortPanel, 0, 24, 6},
        {FrontModel::Kmr6452, "P52Panel", 114, LedMapId::ComboPortStrip, 0, 24, 3},
    };
    for (const auto& c : cases) {
        const FrontPanelLayout& layout = FrontLayout(c.model);
        const LedBinding* b = FindBinding(layout.leadingBindings, c.panel);
        if (b == nullptr) {
            b = FindBinding(layout.trailingBindings, c.panel);
        }
        ASSERT_NE(b, nullptr) << c.panel;
        EXPECT_EQ(b->position, c.position) << c.panel;
        EXPECT_EQ(b->map, c.map) << c.panel;
        EXPECT_EQ(b->left, c.left) << c.panel;
        EXPECT_EQ(b->width, c.width) << c.panel;
        EXPECT_EQ(b->height, c.height) << c.panel;
    }
    EXPECT_EQ(FrontLayout(FrontModel::Kmr6428).singleOctetCount, 6);
    EXPECT_EQ(FrontLayout(FrontModel::Kmr6452).singleOctetCount, 7);
    // The combo LEDs of the 28-port front are small squares one pixel in; the 52-port's fill the panel.
    EXPECT_EQ(FrontLayout(FrontModel::Kmr6428).comboEntries.front().led.left, 1);
    EXPECT_EQ(FrontLayout(FrontModel::Kmr6428).comboEntries.front().led.width, 4);
    EXPECT_EQ(FrontLayout(FrontModel::Kmr6452).comboEntries.back().led.panel, "Port52LedPanelF");
    EXPECT_EQ(FrontLayout(FrontModel::Kmr6452).comboEntries.back().led.position, 114);
}

TEST(FrontPanelLayout, MediaCodesDecideTheComboLedsByModel) {
    const struct {
        const char* code;
        MediaDecision on28;
        MediaDecision on52;
    } cases[] = {
        {"0101", MediaDecision::Hide, MediaDecision::Hide},
        {"8201", MediaDecision::Hide, MediaDecision::Bind},
        {"8202", MediaDecision::Bind, MediaDecision::Bind},
        {"0202", MediaDecision::Bind, MediaDecision::Keep},
        {"8203", MediaDecision::Bind, MediaDecision::Bind},
        {"0203", MediaDecision::Bind, MediaDecision::Bind},
        {"0000", MediaDecision::Keep, MediaDecision::Hide},
        {"0100", MediaDecision::Keep, MediaDecision::Hide},
        {"8a02", MediaDecision::Keep, MediaDecision::Keep},
        {"82", MediaDecision::Keep, MediaDecision::Keep},
        {"", MediaDecision::Keep, MediaDecision::Keep},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecideMedia(FrontModel::Kmr6428, c.code), c.on28) << c.code;
        EXPECT_EQ(DecideMedia(FrontModel::Kmr6452, c.code), c.on52) << c.code;
    }

    // Entry 25 is read at octets 56 and 57: hexadecimal characters 112 to 115.
    std::string hex(112, '0');
    hex += "8202";
    hex += "0101";
    EXPECT_EQ(ComboCode(hex, 25), "8202");
    EXPECT_EQ(ComboCode(hex, 26), "0101");
    EXPECT_EQ(ComboCode(hex.substr(0, 118), 26), "01") << "a cut-off text gives the characters there are";
    EXPECT_EQ(ComboCode(hex, 27), "");
    EXPECT_EQ(ComboCode("portspeedled", 25), "") << "the label's design caption holds no code";
}

TEST(FrontPicture, DrawsSocketsUnderThePortsAtTheFrontSize) {
    for (FrontModel model : {FrontModel::Kmr6428, FrontModel::Kmr6452}) {
        const FrontPanelLayout& layout = FrontLayout(model);
        const QImage picture = DrawFrontPicture(layout);
        ASSERT_EQ(picture.size(), QSize(800, 111));
        const QColor chassis = picture.pixelColor(400, 2);
        for (const IndicatorPanel& p : layout.panels) {
            // Under every body and strip the picture is a socket or cage opening: darker than the chassis
            // around it.
            if (p.role == PanelRole::PortBody || p.role == PanelRole::FiberBody) {
                const QColor under = picture.pixelColor(p.left + p.width / 2, p.top + p.height / 2);
                EXPECT_LT(under.lightness(), 60) << p.name;
            }
        }
        EXPECT_GT(chassis.lightness(), 60);
    }
}
