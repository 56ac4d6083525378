// Prints the command catalogue as JSON on standard output, for reviews and outside checks. The format
// is described by --help and stays stable: fields may be added, never renamed or removed.

#include "forms/featuredialogs.h"
#include "main/commandcatalogue.h"
#include "main/dialogregistry.h"
#include "snmp/vknametables.h"
#include "snmp/vkoptionlist.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace {

const char* const HelpText = R"(Usage: dump-commands [--help]

Prints the command catalogue of the KMR-6400 manager (one entry per click handler of the main menu)
as one JSON object on standard output.

Format (version 1):
{
  "format": 1,
  "commands": [                    every command, in menu order
    {
      "handler": "PortControl1Click",
      "menu_path": "System > Port Configuration > Port Control Table",
                                   captions from the top-level menu down, trimmed, joined by " > "
      "kind": "list",              editor, list, pages, feature-dialog, ddm-dialog, mib-viewer,
                                   help, about, refresh or no-action
      "title": "Port Control Table",
                                   exact title, or null
      "caption_form": "colon-blank",
                                   colon-blank (title, ": ", address), colon-only (title, ":",
                                   address) or dialog (the dialog captions itself)
      "array_keys": ["1.3.6.1.4.1.77413.11.114.1.{1|3}.2.3.2.1"],
                                   the dictionary keys of every request, in page order
      "panels": [                  the requests and their views: one for an editor or a list, one
        {                          per page for pages, none for the other kinds
          "caption": null,         the page's tab caption, or null
          "view": "list",          editor or list
          "array_key": "...",      dictionary key; {1|3} marks a per-model pair
          "per_model": true,
          "list_kind": "MVT_FMV",  SVT_SV, MVT_SV, MVT_FMV or MVT_UMV
          "index_count": 2,
          "add_position": -1, "add_value": null,
          "delete_position": -1, "delete_value": null,
                                   the Add and Delete arguments; -1 and null for none
          "add_delete_label": null,
                                   label of the Add/Delete column, or null
          "timeout": 0,            request time-out in hundredths of a second; 0 keeps the default
          "request": "plain",      plain or oam-capabilities
          "capability_column": -1, the column an oam-capabilities request decodes, else -1
          "edit_width": {"kind": "list-rows-wider", "amount": 82},
                                   kind none, scaled, list-rows-fixed or list-rows-wider
          "edit_hidden": false, "double_click_off": false, "add_delete_hidden": false,
          "stop_shown": false, "char_set_128": false,
          "rows": [                editor-row adjustments, in the order they are made
            {"kind": "format", "var": 1, "label": "IP Mask", "format": "%s{Z}",
             "check": "CheckSubnetMaskText"}
                                   kind format, format-with-check, tag-99, tag-100 or
                                   char-set-128; var is the position in the array; format and
                                   check are null where they do not apply
          ]
        }
      ],
      "size": [{"dim": "height", "op": "set", "amount": 450, "scaled": true}],
                                   dialog size changes in order; dim width or height, op set,
                                   grow or shrink; scaled amounts are multiplied by UiScale and
                                   truncated
      "raises_version": false,     SNMP v1 is raised to v2c while the dialog is open
      "dialog_variable": "local",  local or ConfigForm
      "stp_version_first": false,  the STP version is read before the dialog opens
      "config_form_close": false,  the dialog closes through the main window's ConfigFormClose
      "dialog": null,              for a feature dialog: {"class": "TTimeRangeForm",
                                   "owner": "application" or "main-window",
                                   "global": "TimeRangeForm" or null, "global_cleared": true,
                                   "preset": {"name": "ProxyGroupFamily", "value": 1} or null,
                                   "constructor_argument": 1 or null}
      "ddm_function": null,        for a DDM dialog: the function's name
      "view_switch": null,         for a MIB viewer: the view switch, such as "/TMIB_Info"
      "wired": true                false while the command's dialog is not registered
    }
  ]
}
)";

// A JSON string: quotes, backslashes and control characters escaped; a byte above 0x7E is taken as
// the Latin-1 character of that code, so that any text gives valid JSON.
void AppendString(std::string& out, const char* text) {
    if (text == nullptr) {
        out += "null";
        return;
    }
    out += '"';
    for (const char* p = text; *p != '\0'; ++p) {
        const auto byte = static_cast<unsigned char>(*p);
        if (*p == '"' || *p == '\\') {
            out += '\\';
            out += *p;
        } else if (byte < 0x20 || byte > 0x7E) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", byte);
            out += buffer;
        } else {
            out += *p;
        }
    }
    out += '"';
}

void AppendField(std::string& out, const char* name, const char* text) {
    out += ", \"";
    out += name;
    out += "\": ";
    AppendString(out, text);
}

void AppendField(std::string& out, const char* name, int value) {
    out += ", \"";
    out += name;
    out += "\": " + std::to_string(value);
}

void AppendFlag(std::string& out, const char* name, bool value) {
    out += ", \"";
    out += name;
    out += value ? "\": true" : "\": false";
}

const char* EditWidthName(EditWidthKind kind) {
    switch (kind) {
    case EditWidthKind::None:
        return "none";
    case EditWidthKind::Scaled:
        return "scaled";
    case EditWidthKind::ListRowsFixed:
        return "list-rows-fixed";
    case EditWidthKind::ListRowsWider:
        return "list-rows-wider";
    }
    return "?";
}

const char* RowRuleName(RowRuleKind kind) {
    switch (kind) {
    case RowRuleKind::Format:
        return "format";
    case RowRuleKind::FormatWithCheck:
        return "format-with-check";
    case RowRuleKind::Tag99:
        return "tag-99";
    case RowRuleKind::Tag100:
        return "tag-100";
    case RowRuleKind::CharSet128:
        return "char-set-128";
    }
    return "?";
}

const char* CaptionFormName(CaptionForm form) {
    switch (form) {
    case CaptionForm::ColonBlank:
        return "colon-blank";
    case CaptionForm::ColonOnly:
        return "colon-only";
    case CaptionForm::DialogCaptions:
        return "dialog";
    }
    return "?";
}

const char* SizeOpName(SizeOp op) {
    switch (op) {
    case SizeOp::None:
        return "none";
    case SizeOp::Set:
        return "set";
    case SizeOp::Grow:
        return "grow";
    case SizeOp::Shrink:
        return "shrink";
    }
    return "?";
}

void AppendPanel(std::string& out, const PanelSpec& panel) {
    out += "\n    {\"caption\": ";
    AppendString(out, panel.caption);
    AppendField(out, "view", panel.view == ViewType::Editor ? "editor" : "list");
    AppendField(out, "array_key", panel.arrayKey);
    AppendFlag(out, "per_model", panel.PerModel());
    AppendField(out, "list_kind", VarListKindNames.ValueToLabel(std::to_string(panel.listKind)).c_str());
    AppendField(out, "index_count", panel.indexCount);
    AppendField(out, "add_position", panel.addDelete.addPos);
    AppendField(out, "add_value", panel.addDelete.addValue);
    AppendField(out, "delete_position", panel.addDelete.deletePos);
    AppendField(out, "delete_value", panel.addDelete.deleteValue);
    AppendField(out, "add_delete_label", panel.addDelete.label);
    AppendField(out, "timeout", panel.timeout);
    AppendField(out, "request", panel.request == RequestClass::Plain ? "plain" : "oam-capabilities");
    AppendField(out, "capability_column", panel.capabilityColumn);
    out += ", \"edit_width\": {\"kind\": ";
    AppendString(out, EditWidthName(panel.editWidth.kind));
    AppendField(out, "amount", panel.editWidth.amount);
    out += '}';
    AppendFlag(out, "edit_hidden", panel.editHidden);
    AppendFlag(out, "double_click_off", panel.doubleClickOff);
    AppendFlag(out, "add_delete_hidden", panel.addDeleteHidden);
    AppendFlag(out, "stop_shown", panel.stopShown);
    AppendFlag(out, "char_set_128", panel.charSet128);
    out += ", \"rows\": [";
    for (size_t i = 0; i < panel.rows.size(); ++i) {
        const RowRule& rule = panel.rows[i];
        out += i == 0 ? "\n      {\"kind\": " : ",\n      {\"kind\": ";
        AppendString(out, RowRuleName(rule.kind));
        AppendField(out, "var", rule.var);
        AppendField(out, "label", rule.label);
        AppendField(out, "format", rule.format);
        AppendField(out, "check", rule.check);
        out += '}';
    }
    out += "]}";
}

void AppendDialog(std::string& out, const FeatureDialogSpec& dialog) {
    out += "{\"class\": ";
    AppendString(out, dialog.className);
    AppendField(out, "owner", dialog.owner == DialogOwner::Application ? "application" : "main-window");
    AppendField(out, "global", dialog.global);
    AppendFlag(out, "global_cleared", dialog.globalCleared);
    out += ", \"preset\": ";
    if (dialog.presetName == nullptr) {
        out += "null";
    } else {
        out += "{\"name\": ";
        AppendString(out, dialog.presetName);
        AppendField(out, "value", dialog.presetValue);
        out += '}';
    }
    out += ", \"constructor_argument\": ";
    out += dialog.hasCtorArgument ? std::to_string(dialog.ctorArgument) : "null";
    out += '}';
}

void AppendCommand(std::string& out, const CommandRow& row) {
    out += "\n  {\"handler\": ";
    AppendString(out, row.handler);
    AppendField(out, "menu_path", row.menuPath);
    AppendField(out, "kind", CommandKindName(row.kind));
    AppendField(out, "title", row.title);
    AppendField(out, "caption_form", CaptionFormName(row.captionForm));
    const auto panels = row.Panels();
    out += ", \"array_keys\": [";
    for (size_t i = 0; i < panels.size(); ++i) {
        out += i == 0 ? "" : ", ";
        AppendString(out, panels[i].arrayKey);
    }
    out += "],\n   \"panels\": [";
    for (size_t i = 0; i < panels.size(); ++i) {
        out += i == 0 ? "" : ",";
        AppendPanel(out, panels[i]);
    }
    out += "],\n   \"size\": [";
    bool first = true;
    for (const SizeStep& step : row.size) {
        if (step.op == SizeOp::None) {
            continue;
        }
        out += first ? "{\"dim\": " : ", {\"dim\": ";
        first = false;
        AppendString(out, step.dim == SizeDim::Width ? "width" : "height");
        AppendField(out, "op", SizeOpName(step.op));
        AppendField(out, "amount", step.amount);
        AppendFlag(out, "scaled", step.scaled);
        out += '}';
    }
    out += ']';
    AppendFlag(out, "raises_version", row.raisesVersion);
    AppendField(out, "dialog_variable", row.dialogVariable == DialogVariable::Local ? "local" : "ConfigForm");
    AppendFlag(out, "stp_version_first", row.stpVersionFirst);
    AppendFlag(out, "config_form_close", row.configFormClose);
    out += ", \"dialog\": ";
    if (row.kind == CommandKind::FeatureDialog) {
        AppendDialog(out, row.dialog);
    } else {
        out += "null";
    }
    AppendField(out, "ddm_function", row.ddmFunction);
    AppendField(out, "view_switch", row.viewSwitch);
    AppendFlag(out, "wired", IsWired(row));
    out += '}';
}

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(HelpText, stdout);
            return 0;
        }
        std::fprintf(stderr, "dump-commands: unknown argument %s (try --help)\n", argv[i]);
        return 2;
    }
    // The dialogs the program registers at start, so that "wired" tells what the program serves.
    RegisterFeatureDialogs();
    std::string out = "{\"format\": 1,\n \"commands\": [";
    const auto rows = CommandCatalogue();
    for (size_t i = 0; i < rows.size(); ++i) {
        out += i == 0 ? "" : ",";
        AppendCommand(out, rows[i]);
    }
    out += "\n]}\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
