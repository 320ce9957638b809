#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// A text element. With richText on, the text is read as markup (see RichText); off, it is shown as
// written, which is how text from outside (names, messages from services) must be shown.
class Text : public Graphic {
public:
    std::string text;
    std::string font = "DejaVuSans";
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;

    // Sets text that came from outside: shown literally whatever it holds.
    void SetPlainText(std::string value);

    // The styled runs of the current text (parsed again only when text or mode changed).
    const std::vector<TextRun>& runs() const;
    std::string visibleText() const { return RichText::VisibleText(runs()); }
    std::vector<TextLink> links() const { return RichText::Links(runs()); }

    // The id of the link under a screen point, from the headless line layout: one line per '\n',
    // each character 0.6 x its size wide, lines 1.2 x the largest size high, placed by alignment.
    std::optional<std::string> FindLinkAt(Vector2 screenPoint);
    // The extent of that layout.
    float PreferredSize(int axis) const override;

    static constexpr float kAdvance = 0.6f;
    static constexpr float kLineHeight = 1.2f;

private:
    mutable std::vector<TextRun> runs_;
    mutable std::string parsedText_;
    mutable bool parsedRich_ = true;
    mutable bool parsed_ = false;
};

}  // namespace engine
