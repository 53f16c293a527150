#include "namegenerator.h"

#include <optional>

#include "fatalerror.h"
#include "random.h"
#include "systemtexts.h"

namespace namer {

namespace {

enum class Mode { none, oneCharacter, fixedMiddle, featured };

// The lists one run draws from; rows 1 to the last line of each list, never row 0.
struct Sources {
    const ListStore &featured;
    const ListStore &common;
    int32_t featuredHigh;
    int32_t commonHigh;
};

Mode chooseMode(const NamingForm &form) {
    if (form.isChecked(FormOption::oneCharacter)) {
        return Mode::oneCharacter;
    }
    if (form.isChecked(FormOption::twoCharacters)) {
        return sameText(form.middleText(), GbkText()) ? Mode::featured : Mode::fixedMiddle;
    }
    return Mode::none;
}

Sources sourcesFor(bool boy, const ListStores &stores) {
    const ListId featured = boy ? ListId::azz : ListId::nzz;
    const ListId common = boy ? ListId::ahz : ListId::nhz;
    return {stores[featured], stores[common], characterList(featured).lineCount - 1,
            characterList(common).lineCount - 1};
}

// One featured-mode slot: the featured row's meaning becomes the tooltip and its character the
// first given character, then a common row gives the second.
void fillFeaturedSlot(NamingForm &form, int32_t slot, const GbkText &surname,
                      const Sources &sources) {
    const int32_t featuredRow = randomInRange(1, sources.featuredHigh);
    const std::optional<GbkText> meaning = sources.featured.getCell(featuredRow, 2);
    if (!meaning) {
        reportTypeMismatch();
    }
    form.setSlotTooltip(slot, *meaning);
    const std::optional<GbkText> featuredCharacter = sources.featured.getCell(featuredRow, 1);
    const int32_t commonRow = randomInRange(1, sources.commonHigh);
    const std::optional<GbkText> commonCharacter = sources.common.getCell(commonRow, 1);
    if (!commonCharacter || !featuredCharacter) {
        reportTypeMismatch();
    }
    form.setSlotCaption(slot, joinText(surname, *featuredCharacter, *commonCharacter));
}

// One slot of one-character or fixed-middle mode (middle is empty in the former). Such a name has
// no featured character, so the slot keeps no meaning tooltip.
void fillCommonSlot(NamingForm &form, int32_t slot, const GbkText &surname, const GbkText &middle,
                    const Sources &sources) {
    const int32_t row = randomInRange(1, sources.commonHigh);
    const std::optional<GbkText> character = sources.common.getCell(row, 1);
    if (!character) {
        reportTypeMismatch();
    }
    form.setSlotCaption(slot, joinText(surname, middle, *character));
    form.setSlotTooltip(slot, GbkText());
}

}  // namespace

void generateNames(NamingForm &form, const ListStores &stores) {
    form.setSurname(trimBothEnds(form.surname()));
    const GbkText surname = form.surname();
    if (sameText(surname, GbkText()) || byteLength(surname) <= 1) {
        form.showMessage(GbkText(texts::missingSurname), GbkText(texts::missingSurnameTitle));
        return;
    }

    const Mode mode = chooseMode(form);
    if (mode != Mode::none) {
        const Sources sources = sourcesFor(form.isChecked(FormOption::boy), stores);
        const GbkText middle = mode == Mode::fixedMiddle ? form.middleText() : GbkText();
        for (int32_t slot = 1; slot <= resultSlotCount; ++slot) {
            if (mode == Mode::featured) {
                fillFeaturedSlot(form, slot, surname, sources);
            } else {
                fillCommonSlot(form, slot, surname, middle, sources);
            }
        }
    }
    form.showResultGroup();
}

}  // namespace namer
