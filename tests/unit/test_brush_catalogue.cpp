// The brush catalogue against the parts that name a brush: the settings
// accept each row's word and no other, Preferences offers each row by its
// label, and the row's panel button chooses the row's mode under a name that
// begins with that label, so a row that drifts from any of them fails here.
#include "Scripted.h"
#include "drawing/BrushCatalogue.h"
#include "settings/Settings.h"
#include "tools/PanelDesign.h"
#include "tools/PanelHandlers.h"
#include "tools/StepNames.h"
#include "windows/Preferences.h"

#include <QComboBox>
#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

QString wordOf(const Brush &brush)
{
    return QString::fromLatin1(brush.word.data(), qsizetype(brush.word.size()));
}

TEST(BrushCatalogue, TheSettingsAcceptEachRowsWordAndNoOther)
{
    const settings::Key *key = settings::find(QString::fromLatin1(settings::kStartEffect));
    ASSERT_NE(key, nullptr);
    QStringList rows;
    for (const Brush &brush : kBrushes) {
        rows << wordOf(brush);
        // However a grown-up capitalises it, the file's word reads back as the row's.
        const settings::Checked upper = settings::check(*key, wordOf(brush).toUpper());
        ASSERT_TRUE(upper.value.has_value()) << brush.word;
        EXPECT_EQ(*upper.value, wordOf(brush));
    }
    EXPECT_EQ(QString::fromLatin1(key->choices).split(u'|'), rows);
    EXPECT_EQ(QString::fromLatin1(key->defaultValue), QStringLiteral("pen"));
    EXPECT_EQ(brushOfWord(key->defaultValue)->mode, Pen) << "the pen is the start as designed";
    EXPECT_FALSE(settings::check(*key, QStringLiteral("Stamp")).value) << "a word no row has";
}

TEST(BrushCatalogue, PreferencesOffersEachRowByItsLabel)
{
    QStringList problems;
    settings::Settings s = settings::Settings::read({}, {}, &problems);
    Preferences window(s, [] {});
    auto *brushes = window.findChild<QComboBox *>(QString::fromLatin1(settings::kStartEffect));
    ASSERT_NE(brushes, nullptr);
    ASSERT_EQ(brushes->count(), int(kBrushes.size()));
    for (std::size_t i = 0; i < kBrushes.size(); ++i) {
        EXPECT_EQ(brushes->itemData(int(i)).toString(), wordOf(kBrushes[i]));
        EXPECT_EQ(brushes->itemText(int(i)), QCoreApplication::translate("Preferences", kBrushes[i].label));
    }
    EXPECT_EQ(brushes->currentData().toString(), QStringLiteral("pen"));
}

// Each panel button chooses its row's mode, in the unit of its kind, asks for
// a colour only where the row says so, and is called what Preferences and the
// Edit menu call the brush.
TEST(BrushCatalogue, EachRowsPanelButtonChoosesItAndBearsItsName)
{
    for (const Brush &brush : kBrushes) {
        SCOPED_TRACE(brush.label);
        DrawingSurface surface{QSize(40, 30), QSize(40, 30), 15.0};
        DrawingState state;
        state.DrawMode = 0;
        ScriptedPrompts prompts;
        prompts.colourAnswer = 0x00123456;
        PanelContext ctx{surface, state, prompts, {}};
        const bool stamp = brush.button.kind == PanelButton::Stamp;
        surface.setScaleMode(stamp ? DrawingSurface::Twips : DrawingSurface::Pixels);

        const NamedTwipsRect *design = nullptr;
        if (stamp) {
            ASSERT_LT(std::size_t(brush.button.index), kStampButtons.size());
            design = &kStampButtons[std::size_t(brush.button.index)];
            PicUfo_Click(ctx, brush.button.index);
        } else {
            ASSERT_LT(std::size_t(brush.button.index), kEffectButtons.size());
            design = &kEffectButtons[std::size_t(brush.button.index)];
            EXPECT_TRUE(EffectButton_Click(ctx, brush.button.index));
        }

        EXPECT_EQ(state.DrawMode, brush.mode);
        EXPECT_EQ(surface.ScaleMode(), stamp ? DrawingSurface::Pixels : DrawingSurface::Twips);
        EXPECT_EQ(prompts.colourTitles.size(), brush.asksColour ? 1 : 0);
        EXPECT_TRUE(QString::fromUtf8(design->name).startsWith(QString::fromUtf8(brush.label)))
            << design->name << " is not the panel's name for " << brush.label;
        EXPECT_EQ(QString::fromUtf8(pressStepName(brush.mode)).compare(QString::fromUtf8(brush.label), Qt::CaseInsensitive),
                  0);
    }
}

TEST(BrushCatalogue, AButtonNoRowHasChoosesNothing)
{
    DrawingSurface surface{QSize(40, 30), QSize(40, 30), 15.0};
    DrawingState state;
    state.DrawMode = Spray;
    ScriptedPrompts prompts;
    PanelContext ctx{surface, state, prompts, {}};
    EXPECT_FALSE(EffectButton_Click(ctx, std::int16_t(kEffectButtons.size())));
    EXPECT_FALSE(EffectButton_Click(ctx, -1));
    PicUfo_Click(ctx, std::int16_t(kStampButtons.size()));
    EXPECT_EQ(state.DrawMode, Spray);
    EXPECT_TRUE(prompts.colourTitles.isEmpty());
}

} // namespace
