#include "framework/aclruleoptions.h"

#include "framework/featureform.h"

#include <QAbstractButton>
#include <QComboBox>

std::vector<QWidget*> Joined(std::initializer_list<std::vector<QWidget*>> groups) {
    std::vector<QWidget*> all;
    for (const std::vector<QWidget*>& group : groups) {
        all.insert(all.end(), group.begin(), group.end());
    }
    return all;
}

std::vector<FieldGroupRule> SwitchedByBox(QAbstractButton* box, const std::vector<QWidget*>& fields) {
    return {{box, {"checked"}, {{FieldAction::SwitchOn, fields}}},
            {box, {}, {{FieldAction::SwitchOff, fields}}}};
}

std::vector<FieldGroupRule> Ipv4RuleProtocolRules(const TFeatureForm& form,
                                                  const std::vector<BoxAndControl>& protocolIdFields,
                                                  bool portMasks) {
    auto fields = [&](const std::vector<BoxAndControl>& pairs) {
        std::vector<QWidget*> found;
        for (const auto& [box, control] : pairs) {
            found.push_back(form.Find<QWidget>(box));
            found.push_back(form.Find<QWidget>(control));
        }
        return found;
    };
    const std::vector<QWidget*> type = fields({{"cbxType", "TypeEdit"}});
    const std::vector<QWidget*> code = fields({{"cbxCode", "CodeEdit"}});
    const std::vector<QWidget*> ports =
        fields({{"cbxSourcePort", "SourcePortEdit"}, {"cbxDestPort", "DestPortEdit"}});
    const std::vector<QWidget*> masks =
        portMasks
            ? fields({{"cbxSourcePortMask", "SourcePortMaskEdit"}, {"cbxDestPortMask", "DestPortMaskEdit"}})
            : std::vector<QWidget*>{};
    const std::vector<QWidget*> flags = fields({{"cbxFBs", "FlagEdit"}});
    const std::vector<QWidget*> protocolId = fields(protocolIdFields);
    QWidget* protocol = form.Find<QComboBox>("ProtocolComboBox");
    using A = FieldAction;
    auto only = [](const std::vector<QWidget*>& on, std::initializer_list<std::vector<QWidget*>> off) {
        return std::vector<FieldEffect>{{A::Enable, on}, {A::Disable, Joined(off)}};
    };
    return {{protocol, {"icmp"}, only(Joined({type, code}), {ports, flags, protocolId, masks})},
            {protocol, {"igmp"}, only(type, {code, ports, flags, protocolId, masks})},
            {protocol, {"tcp"}, only(Joined({ports, flags, masks}), {type, code, protocolId})},
            {protocol, {"udp"}, only(Joined({ports, masks}), {type, code, flags, protocolId})},
            {protocol, {"protocolId"}, only(protocolId, {type, code, ports, flags, masks})},
            {protocol, {}, {{A::Disable, Joined({type, code, ports, flags, protocolId, masks})}}}};
}
