// Builds the web page's text tables from the translation tables: for every language, the
// texts of the ids named in the id list, as C++ data that the Qt-free core compiles in.
// The tables are Qt Linguist files; a message's text is its translation, or its source
// when the translation is empty, as the compiled tables give it.
//
//   calvessa-make-page-texts OUT.cpp IDS.txt calvessa_en.ts calvessa_de.ts ...
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

void AppendUtf8(std::string& out, unsigned long cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// XML character data with its entities and character references resolved.
bool Unescape(const std::string& in, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] != '&') {
            out += in[i];
            continue;
        }
        const std::size_t end = in.find(';', i);
        if (end == std::string::npos) return false;
        const std::string name = in.substr(i + 1, end - i - 1);
        if (name == "amp")
            out += '&';
        else if (name == "lt")
            out += '<';
        else if (name == "gt")
            out += '>';
        else if (name == "quot")
            out += '"';
        else if (name == "apos")
            out += '\'';
        else if (name.size() > 1 && name[0] == '#') {
            const bool hex = name[1] == 'x' || name[1] == 'X';
            const unsigned long cp = std::stoul(name.substr(hex ? 2 : 1), nullptr, hex ? 16 : 10);
            AppendUtf8(out, cp);
        } else {
            return false;
        }
        i = end;
    }
    return true;
}

// The character data of the first <tag ...>...</tag> in `block`; `found` false when the
// element is missing; `dropped` set for the type="vanished" and "obsolete" marks.
std::string Element(const std::string& block, const std::string& tag, bool& found, bool& dropped) {
    found = false;
    dropped = false;
    const std::size_t open = block.find("<" + tag);
    if (open == std::string::npos) return {};
    const std::size_t close = block.find('>', open);
    if (close == std::string::npos) return {};
    found = true;
    const std::string attributes = block.substr(open, close - open);
    if (attributes.find("vanished") != std::string::npos ||
        attributes.find("obsolete") != std::string::npos)
        dropped = true;
    if (block[close - 1] == '/') return {};
    const std::size_t end = block.find("</" + tag + ">", close);
    if (end == std::string::npos) return {};
    return block.substr(close + 1, end - close - 1);
}

std::string CppLiteral(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte >= 0x7F) {
            char octal[8];
            std::snprintf(octal, sizeof octal, "\\%03o", byte);
            out += octal;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: " << argv[0] << " OUT.cpp IDS.txt TABLE.ts...\n";
        return 2;
    }
    std::string idText;
    if (!ReadFile(argv[2], idText)) {
        std::cerr << "cannot read " << argv[2] << "\n";
        return 1;
    }
    std::vector<std::string> ids;
    {
        std::istringstream lines(idText);
        std::string line;
        while (std::getline(lines, line)) {
            if (line.empty() || line[0] == '#') continue;
            ids.push_back(line);
        }
    }
    const std::set<std::string> wanted(ids.begin(), ids.end());

    std::ostringstream out;
    out << "// Made by calvessa-make-page-texts from the translation tables; do not edit.\n"
        << "#include \"web/page_texts.h\"\n\nnamespace calvessa::web {\nnamespace {\n";
    std::vector<std::string> suffixes;
    for (int a = 3; a < argc; ++a) {
        const std::string path = argv[a];
        std::string table;
        if (!ReadFile(path, table)) {
            std::cerr << "cannot read " << path << "\n";
            return 1;
        }
        // calvessa_<suffix>.ts
        const std::size_t slash = path.find_last_of('/');
        std::string leaf = path.substr(slash == std::string::npos ? 0 : slash + 1);
        const std::size_t under = leaf.find('_');
        const std::size_t dot = leaf.rfind('.');
        if (under == std::string::npos || dot == std::string::npos || dot < under) {
            std::cerr << path << ": not a calvessa_<language>.ts file\n";
            return 1;
        }
        const std::string suffix = leaf.substr(under + 1, dot - under - 1);
        std::map<std::string, std::string> texts;
        for (std::size_t at = table.find("<message id=\""); at != std::string::npos;
             at = table.find("<message id=\"", at + 1)) {
            const std::size_t idStart = at + 13;
            const std::size_t idEnd = table.find('"', idStart);
            const std::size_t end = table.find("</message>", idEnd);
            if (idEnd == std::string::npos || end == std::string::npos) break;
            const std::string id = table.substr(idStart, idEnd - idStart);
            if (!wanted.count(id)) continue;
            const std::string block = table.substr(idEnd, end - idEnd);
            bool found = false, dropped = false, ignored = false;
            std::string text = Element(block, "translation", found, dropped);
            if (dropped) continue;
            if (text.empty()) text = Element(block, "source", found, ignored);
            std::string plain;
            if (!Unescape(text, plain)) {
                std::cerr << path << ": bad text of " << id << "\n";
                return 1;
            }
            texts[id] = plain;
        }
        out << "constexpr PageText kTexts_" << suffix << "[] = {\n";
        for (const std::string& id : ids) {
            const auto it = texts.find(id);
            if (it == texts.end()) {
                std::cerr << path << ": no text for " << id << "\n";
                return 1;
            }
            out << "    {" << CppLiteral(id) << ", " << CppLiteral(it->second) << "},\n";
        }
        out << "};\n";
        suffixes.push_back(suffix);
    }
    out << "constexpr PageLanguage kLanguages[] = {\n";
    for (const std::string& s : suffixes)
        out << "    {" << CppLiteral(s) << ", kTexts_" << s << "},\n";
    out << "};\n}  // namespace\n\nstd::span<const PageLanguage> PageLanguages() { return "
           "kLanguages; }\n\n"
        << "}  // namespace calvessa::web\n";

    const std::string target = argv[1];
    std::string old;
    if (ReadFile(target, old) && old == out.str()) return 0;
    std::ofstream file(target, std::ios::binary | std::ios::trunc);
    file << out.str();
    if (!file.flush()) {
        std::cerr << "cannot write " << target << "\n";
        return 1;
    }
    return 0;
}
