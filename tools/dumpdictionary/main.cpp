// Prints the MIB dictionary as JSON on standard output, read by the simulated switch's dictionary seed
// and by outside checks. The format is described by --help and stays stable: fields may be added,
// never renamed or removed.

#include "mib/mibdictionary.h"
#include "snmp/vkoptionlist.h"
#include "snmp/vksnmpledcolormaplist.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace {

const char* const HelpText = R"(Usage: dump-dictionary [--help]

Prints the MIB dictionary of the KMR-6400 manager as one JSON object on standard output.

Format (version 1):
{
  "format": 1,
  "arrays": [                      every descriptor array, in table order; a per-model pair gives
    {                              two entries, model arc 1 (KMR-6400-28) first, then arc 3
      "key": "1.3.6.1.4.1.77413.12.11.1.9.4.1 [ID, 9 vars]",
                                   the key as the dictionary names the array ({1|3} for per-model)
      "module": "system",          the feature group that holds the array
      "model_arc": null,           1 or 3 for an array of a per-model pair, else null
      "index_count": 1,            number of index columns (they come first)
      "vars": [                    the descriptors in stored order
        {"oid": "1.3.6.1.4.1.77413.12.11.1.9.4.1.1",
                                   OID text without instance; " ", "" or "  " for an index column
                                   taken from the row index only
         "label": "ID",            caption, exactly as stored (blanks kept)
         "syntax": 2,              syntax code (2 integer, 3 bitstr, 4 octetstr, 6 objectid,
                                   64 ipaddress, 65 counter, 66 guage, 67 timeticks, 70 counter64,
                                   73 macaddress, 74 datetime, 76 displaystr, 77 ipv6address,
                                   78 bitlist, 81 inetaddress)
         "access": 1,              access flags (1 notaccess, 2 readonly, 6 readwrite; +64 for an
                                   index without length prefix, or its read-only counterpart)
         "options": null}          name of the option list, or null
      ]
    }
  ],
  "option_lists": [                every option list, by name
    {"name": "EnabledDisabledOptions", "kind": 1, "case_flag": 0,
     "pairs": [{"value": 1, "label": "enabled"}, ...]}
                                   pairs in stored order; a kind-1 value is a number, a kind-2 or
                                   kind-3 value a text
  ],
  "led_color_maps": [              the front-panel LED colour maps
    {"name": "PortLedColorMap", "value_mask": 7, "blink_mask": 128,
     "off_color": 0, "no_data_color": 0,
                                   colours are 0x00BBGGRR numbers; no_data_color may be -1
     "entries": [{"value": 0, "color": 0}, ...]}
  ]
}
)";

// A JSON string: quotes, backslashes and control characters escaped; a byte above 0x7F is taken as
// the Latin-1 character of that code, so that any label gives valid JSON.
void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte > 0x7E) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", byte);
            out += buffer;
        } else {
            out += c;
        }
    }
    out += '"';
}

void AppendNameOrNull(std::string& out, const char* name) {
    if (name == nullptr) {
        out += "null";
    } else {
        AppendJsonString(out, name);
    }
}

void AppendArray(std::string& out, const MibArray& info, const MibVarDef* defs, int modelArc) {
    out += "\n  {\"key\": ";
    AppendJsonString(out, info.key);
    out += ", \"module\": ";
    AppendJsonString(out, info.module);
    out += ", \"model_arc\": ";
    out += modelArc == 0 ? "null" : std::to_string(modelArc);
    out += ", \"index_count\": " + std::to_string(info.indexCount) + ",\n   \"vars\": [";
    for (int i = 0; defs[i].oid != nullptr; ++i) {
        const MibVarDef& d = defs[i];
        out += i == 0 ? "\n    {\"oid\": " : ",\n    {\"oid\": ";
        AppendJsonString(out, d.oid);
        out += ", \"label\": ";
        AppendJsonString(out, d.label != nullptr ? d.label : "");
        out += ", \"syntax\": " + std::to_string(d.syntax) + ", \"access\": " + std::to_string(d.access) +
               ", \"options\": ";
        AppendNameOrNull(out, d.options != nullptr ? MibOptionListName(d.options) : nullptr);
        out += '}';
    }
    out += "]}";
}

void AppendOptionList(std::string& out, const MibOptionListInfo& info) {
    const VkOptionList& list = *info.list;
    out += "\n  {\"name\": ";
    AppendJsonString(out, info.name);
    out += ", \"kind\": " + std::to_string(list.Kind()) +
           ", \"case_flag\": " + std::to_string(list.CaseFlag()) + ", \"pairs\": [";
    for (int i = 0; i < list.Count(); ++i) {
        const VkOptionList::Entry& e = list.Item(i);
        out += i == 0 ? "{\"value\": " : ", {\"value\": ";
        if (list.Kind() == 1) {
            out += std::to_string(e.value);
        } else {
            AppendJsonString(out, e.textValue);
        }
        out += ", \"label\": ";
        AppendJsonString(out, e.label);
        out += '}';
    }
    out += "]}";
}

void AppendColorMap(std::string& out, const MibLedColorMapInfo& info) {
    const VkSNMPLedColorMapList& map = *info.map;
    out += "\n  {\"name\": ";
    AppendJsonString(out, info.name);
    out += ", \"value_mask\": " + std::to_string(map.ValueMask) +
           ", \"blink_mask\": " + std::to_string(map.BlinkMask) +
           ", \"off_color\": " + std::to_string(map.OffColor) +
           ", \"no_data_color\": " + std::to_string(map.NoDataColor) + ", \"entries\": [";
    for (int i = 0; i < map.Count(); ++i) {
        out += i == 0 ? "{\"value\": " : ", {\"value\": ";
        out += std::to_string(map.Item(i).value) + ", \"color\": " + std::to_string(map.Item(i).color) + '}';
    }
    out += "]}";
}

// Appends each item of a range with its writer, the items separated by commas.
template <typename Range, typename Writer>
void AppendJoined(std::string& out, const Range& items, Writer write) {
    bool first = true;
    for (const auto& item : items) {
        if (!first) {
            out += ',';
        }
        first = false;
        write(item);
    }
}

std::string DictionaryJson() {
    std::string out = "{\"format\": 1,\n\"arrays\": [";
    AppendJoined(out, MibArrays(), [&out](const MibArray* array) {
        if (array->IsPerModel()) {
            AppendArray(out, *array, array->defs, 1);
            out += ',';
            AppendArray(out, *array, array->defs52, 3);
        } else {
            AppendArray(out, *array, array->defs, 0);
        }
    });
    out += "],\n\"option_lists\": [";
    AppendJoined(out, MibOptionLists(),
                 [&out](const MibOptionListInfo& info) { AppendOptionList(out, info); });
    out += "],\n\"led_color_maps\": [";
    AppendJoined(out, MibLedColorMaps(),
                 [&out](const MibLedColorMapInfo& info) { AppendColorMap(out, info); });
    out += "]}\n";
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1) {
        const bool help = std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0;
        std::fputs(HelpText, help ? stdout : stderr);
        return help && argc == 2 ? 0 : 2;
    }
    const std::string json = DictionaryJson();
    if (std::fwrite(json.data(), 1, json.size(), stdout) != json.size() || std::fflush(stdout) != 0) {
        std::perror("dump-dictionary");
        return 1;
    }
    return 0;
}
