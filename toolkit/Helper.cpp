/*
 * Turns amounts and times into display text, keeps textures as text in PlayerPrefs and holds small
 * object helpers. Both ToShortView overloads get their digits from FormatFixed, which rounds
 * decimal text; amounts above 100000 are first divided by a scale from the shared moneyFormats
 * table. SaveTexture and LoadTexture mirror each other through PNG and Base64.
 * CopyComponentUntyped fills a new component from the registered fields before handing it to the
 * destination.
 */
#include "toolkit/Helper.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/reflect/LoadContext.h"
#include "engine/render/Base64.h"
#include "engine/store/PlayerPrefs.h"

namespace {

constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;

std::array<Helper::MoneyFormat, 48> BuildFormats() {
    static const char* const suffixes[48] = {
        "RR", "QQ", "PP", "OO", "NN", "MM", "LL", "KK", "JJ", "II", "HH", "GG", "FF", "EE", "DD", "CC",
        "BB", "AA", "zz", "yy", "xx", "ww", "vv", "uu", "tt", "ss", "rr", "qq", "pp", "oo", "nn", "mm",
        "ll", "kk", "jj", "ii", "hh", "gg", "ff", "ee", "dd", "cc", "bb", "aa", "T",  "B",  "M",  "k"};
    std::array<Helper::MoneyFormat, 48> rows;
    // Largest power first: i = 0 gives 144 for RR and i = 47 gives 3 for k. ShortView takes the
    // first row that fits, so this order must hold.
    for (int i = 0; i < 48; ++i) rows[i] = {144 - 3 * i, suffixes[i]};
    return rows;
}

std::string ShortView(double value, int significant) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    const std::string whole = Helper::FormatFixed(value, significant, 0);
    // Negative amounts stop here too, so -250000 stays a whole number without a suffix.
    if (!(value > 100000.0)) return whole;
    for (const auto& row : Helper::moneyFormats()) {
        const double scale = std::pow(10.0, row.pow);
        // 2500000 is below the B scale of 10^9 but above 10^6, so it becomes 2.5 and M.
        if (value > scale) return Helper::FormatFixed(value / scale, kDoubleDigits, 1) + row.extraS;
    }
    return whole;
}

}  // namespace

const std::array<Helper::MoneyFormat, 48>& Helper::moneyFormats() {
    static const auto rows = BuildFormats();
    return rows;
}

std::string Helper::FormatFixed(double value, int significant, int decimals) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    const bool negative = value < 0;
    // Read the value to `significant` digits first, then round that decimal text.
    char buf[64];
    // Working on decimal text lets 0.15 round to 0.2 at one decimal: the double lies just below
    // 0.15, but 15 significant digits read it as exactly 1.5e-01.
    std::snprintf(buf, sizeof(buf), "%.*e", significant - 1, std::fabs(value));
    std::string digits;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') digits.push_back(*p);
    const int exponent = (*p == 'e') ? std::atoi(p + 1) : 0;
    // digits = d0 d1 d2 ... with the value d0.d1d2... * 10^exponent; integer part has exponent+1 digits.
    int intDigits = exponent + 1;
    const int keep = intDigits + decimals;
    // With keep at 0 the first digit alone decides: at one decimal 0.05 gives 0.1 and 0.04 gives
    // 0.0.
    if (keep <= 0) {
        // Below the last kept decimal: rounds to zero or to one unit of it.
        const bool up = keep == 0 && !digits.empty() && digits[0] >= '5';
        // The sign stays only when a unit remains, so -0.3 at no decimals gives 0 and not -0.
        std::string out = (negative && up) ? "-" : "";
        if (decimals == 0) return out + (up ? "1" : "0");
        return out + "0." + std::string(decimals - 1, '0') + (up ? "1" : "0");
    }
    std::string kept;
    if (keep >= static_cast<int>(digits.size())) {
        kept = digits + std::string(keep - digits.size(), '0');
    } else {
        kept = digits.substr(0, keep);
        if (digits[keep] >= '5') {
            int i = keep - 1;
            for (; i >= 0; --i) {
                if (kept[i] == '9') {
                    kept[i] = '0';
                } else {
                    ++kept[i];
                    break;
                }
            }
            // The carry ran through every kept digit: 9.96 at one decimal goes from 99 to 00, then
            // to 100 with two integer digits, giving 10.0.
            if (i < 0) {
                kept.insert(kept.begin(), '1');
                ++intDigits;
            }
        }
    }
    std::string intPart = intDigits > 0 ? kept.substr(0, intDigits) : "0";
    // A negative intDigits counts the zeros between the point and the first kept digit: 0.012 at
    // three decimals has -1 and kept 12, giving 012.
    std::string fracPart = intDigits >= 0 ? kept.substr(intDigits) : std::string(-intDigits, '0') + kept;
    fracPart.resize(decimals, '0');
    const size_t nz = intPart.find_first_not_of('0');
    intPart = nz == std::string::npos ? "0" : intPart.substr(nz);
    const bool zero = intPart == "0" && fracPart.find_first_not_of('0') == std::string::npos;
    std::string out = (negative && !zero) ? "-" : "";
    out += intPart;
    if (decimals > 0) out += "." + fracPart;
    return out;
}

std::string Helper::ToShortView(double value) { return ShortView(value, kDoubleDigits); }

std::string Helper::ToShortView(float value) {
    const double wide = value;
    if (!(wide > 100000.0)) return FormatFixed(wide, kFloatDigits, 0);
    return ShortView(wide, kDoubleDigits);
}

std::string Helper::ToTimeFormat(double seconds) {
    // Clamped while still a double, because casting a value outside the int range is undefined.
    // 125.9 becomes 125 and prints 02:05; 3725 prints 62:05.
    const double clamped = std::fmax(std::fmin(std::trunc(seconds), std::numeric_limits<int>::max()),
                                     std::numeric_limits<int>::min() + 1.0);
    const int total = std::isnan(seconds) ? 0 : static_cast<int>(clamped);
    const auto field = [](int v) {
        char buf[16];
        std::snprintf(buf, sizeof(buf), v < 0 ? "-%02d" : "%02d", v < 0 ? -v : v);
        return std::string(buf);
    };
    return field(total / 60) + ":" + field(total % 60);
}

void Helper::SaveTexture(const std::string& key, const engine::Texture2D& texture) {
    const auto png = texture.EncodeToPNG();
    engine::PlayerPrefs::SetString(key, engine::Base64::Encode(png));
    engine::PlayerPrefs::Save();
}

std::unique_ptr<engine::Texture2D> Helper::LoadTexture(const std::string& key) {
    const std::string text = engine::PlayerPrefs::GetString(key);
    if (text.empty()) return nullptr;
    const auto bytes = engine::Base64::Decode(text);
    if (!bytes) {
        engine::Log::Warning("Helper: the texture under '" + key + "' is not Base64 text; ignored");
        return nullptr;
    }
    auto texture = std::make_unique<engine::Texture2D>(2, 2);
    // Unlike bad Base64, bytes that LoadImage rejects give null without a warning from this
    // method.
    if (!engine::Texture2D::LoadImage(*texture, *bytes)) return nullptr;
    return texture;
}

double Helper::DoubleLerp(double a, double b, float t) {
    // A NaN t fails both comparisons and makes the result NaN; t = 1.5 ends at b.
    const double clamped = t < 0.0f ? 0.0 : (t > 1.0f ? 1.0 : static_cast<double>(t));
    return a + (b - a) * clamped;
}

// maxValue is itself a valid result, so a list of n items needs n - 1 here.
int Helper::ValidateIndex(int value, int maxValue) {
    if (value < 0) return 0;
    if (value > maxValue) return maxValue;
    return value;
}

std::string Helper::GetParentNames(const engine::GameObject* object) {
    std::string out;
    if (!object) return out;
    for (const engine::Transform* t = object->transform(); t && t->parent(); t = t->parent())
        out += t->gameObject()->name() + "/";
    return out;
}

engine::Component* Helper::CopyComponentUntyped(const engine::Component* original, engine::GameObject* destination) {
    if (!original || !destination) return nullptr;
    const engine::TypeInfo* info = engine::TypeRegistry::Find(typeid(*original));
    if (!info || !info->factory) {
        engine::Log::Error("Helper.CopyComponent: " + original->TypeName() + " cannot be created by type");
        return nullptr;
    }
    auto made = info->factory();
    auto* component = dynamic_cast<engine::Component*>(made.get());
    if (!component) return nullptr;
    // The cast succeeded, so ownership moves to a Component pointer; until here, made frees the
    // object on an early return.
    made.release();
    std::unique_ptr<engine::Component> owned(component);
    // Copy the designer fields before the copy comes to life.
    engine::SaveContext save;
    engine::LoadContext load;
    for (const engine::FieldInfo* field : info->AllFields()) {
        std::string error;
        const engine::Json value = field->write(original, save);
        // A null value is skipped, so that field keeps what the factory gave it; a failed read is
        // not reported and the loop goes on.
        if (!value.is_null()) field->read(component, value, load, error);
    }
    return destination->AddComponentOwned(std::move(owned));
}

engine::GameObject* Helper::FirstChildWithTag(const engine::GameObject* parent, std::string_view tag) {
    if (!parent) return nullptr;
    const engine::Transform* t = parent->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        engine::GameObject* child = t->GetChild(i)->gameObject();
        if (child->CompareTag(tag)) return child;
    }
    return nullptr;
}

// Calls within the same millisecond return the same number.
int Helper::ClockMillisecond() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000);
}
