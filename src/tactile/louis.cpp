// SPDX-License-Identifier: GPL-3.0-or-later
#include "tactile/louis.h"

#include <dlfcn.h>

#include <vector>

#include "tactile/tactiletexts.h"

namespace tactile {

namespace {

template <class Fn>
bool find(void* library, const char* name, Fn& fn) {
    fn = reinterpret_cast<Fn>(dlsym(library, name));
    return fn != nullptr;
}

// Code points of UTF-8 text; a byte that starts no valid sequence stands for
// itself as the replacement character.
std::vector<louis::Widechar> codePoints(std::string_view utf8) {
    std::vector<louis::Widechar> out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80         ? 1
                           : (lead >> 5) == 6  ? 2
                           : (lead >> 4) == 14 ? 3
                           : (lead >> 3) == 30 ? 4
                                               : 0;
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= utf8.size();
        louis::Widechar c = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        out.push_back(valid ? c : 0xFFFD);
        i += valid ? static_cast<std::size_t>(length) : 1;
    }
    return out;
}

}  // namespace

// The library stays loaded once opened: it keeps its compiled tables.
std::variant<Louis, std::string> Louis::open(const char* library, const char* table) {
    void* handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
    louis::TranslateStringFn translate = nullptr;
    louis::GetTableFn getTable = nullptr;
    louis::CharSizeFn charSize = nullptr;
    louis::SetLogLevelFn setLogLevel = nullptr;
    if (!handle || !find(handle, "lou_translateString", translate) ||
        !find(handle, "lou_getTable", getTable) || !find(handle, "lou_charSize", charSize) ||
        !find(handle, "lou_setLogLevel", setLogLevel) ||
        charSize() != static_cast<int>(sizeof(louis::Widechar)))
        return std::string(texts::kNoLibrary);
    // A missing table is our message, not the library's lines on the terminal.
    setLogLevel(louis::kLogOff);
    if (!getTable(table)) return std::string(texts::kNoTable);
    return Louis(translate, table);
}

std::optional<std::u32string> Louis::translate(std::string_view utf8) const {
    std::vector<louis::Widechar> in = codePoints(utf8);
    if (in.empty()) return std::u32string();
    // German braille needs more cells than letters (numbers, capitals); a
    // full buffer may mean the text was cut, so it is tried again larger.
    for (std::size_t room = 2 * in.size() + 16; room <= 64 * in.size() + 64; room *= 4) {
        std::vector<louis::Widechar> out(room);
        int inLength = static_cast<int>(in.size());
        int outLength = static_cast<int>(out.size());
        if (!translate_(table_.c_str(), in.data(), &inLength, out.data(), &outLength, nullptr,
                        nullptr, 0))
            return std::nullopt;
        if (inLength == static_cast<int>(in.size()) && outLength < static_cast<int>(out.size()))
            return std::u32string(out.begin(), out.begin() + outLength);
    }
    return std::nullopt;
}

}  // namespace tactile
