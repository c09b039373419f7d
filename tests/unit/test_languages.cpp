// The program in other languages: which catalogue start-up takes, that
// every catalogue translates what a child and a parent meet first, and that
// the window built in each language keeps its drawn geometry, fits its
// captions and has fonts for its script.
#include "MainFixture.h"
#include "MainParts.h"
#include "Scripted.h"
#include "app/Languages.h"
#include "app/Main.h"
#include "platform/Fonts.h"
#include "tools/PanelDesign.h"
#include "settings/Settings.h"
#include "widgets/PictureBook.h"
#include "windows/AboutForm.h"
#include "windows/GrownUpGate.h"
#include "windows/Preferences.h"
#include "windows/Printing.h"
#include "windows/QuorvelAd.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTranslator>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Every catalogue built in: the checks below hold for each language the
// program speaks, those added later too.
const QStringList kFirstTwelve = {QStringLiteral("ar"),    QStringLiteral("de"), QStringLiteral("es"),
                                  QStringLiteral("fr"),    QStringLiteral("he"), QStringLiteral("it"),
                                  QStringLiteral("ja"),    QStringLiteral("nl"), QStringLiteral("pl"),
                                  QStringLiteral("pt_BR"), QStringLiteral("tr"), QStringLiteral("zh_CN")};
// (Asked for once the tests run: the catalogues' names are not there while
// the program's statics are still being made.)
const QStringList &allLanguages()
{
    static const QStringList have = [] {
        QStringList codes = languages::available();
        codes.sort();
        return codes;
    }();
    return have;
}
#define kLanguages allLanguages()

// Every test leaves the program in English, as the other tests expect it.
class Languages : public ::testing::Test
{
protected:
    void TearDown() override { languages::install(QStringLiteral("en")); }
};

TEST_F(Languages, TheFirstTwelveCataloguesAndAnyAddedAreBuiltIn)
{
    for (const QString &code : kFirstTwelve)
        EXPECT_TRUE(kLanguages.contains(code)) << code.toStdString();
    // Every catalogue in translations/ is built in, with nothing else.
    QStringList sources =
        QDir(QStringLiteral(QD_TRANSLATIONS_DIR)).entryList({QStringLiteral("quorveldraw_*.ts")}, QDir::Files);
    for (QString &file : sources)
        file = file.mid(12).chopped(3);
    sources.sort();
    EXPECT_EQ(kLanguages, sources);
}

// A language asked for on the command line: found as the desktop's would
// be, English as no catalogue at all, and nothing for one not shipped.
TEST_F(Languages, AskedLanguagesMatchTheirCatalogue)
{
    EXPECT_EQ(languages::match(QStringLiteral("de_AT")), std::optional<QString>(QStringLiteral("de")));
    EXPECT_EQ(languages::match(QStringLiteral("en")), std::optional<QString>(QString()));
    EXPECT_EQ(languages::match(QStringLiteral("kl")), std::nullopt);
}

// Desktop language codes as LANGUAGE and LANG give them, and what they get.
TEST_F(Languages, TheDesktopLanguageFindsItsCatalogue)
{
    const struct
    {
        const char *asked, *code;
        bool rightToLeft;
    } cases[] = {
        {"de", "de", false},
        {"de-CH", "de", false},
        {"de_AT.UTF-8", "de", false},
        {"pt-BR", "pt_BR", false},
        {"pt-PT", "pt_BR", false},
        {"zh-CN", "zh_CN", false},
        {"zh-Hans-SG", "zh_CN", false},
        {"ar-EG", "ar", true},
        {"he-IL", "he", true},
        {"ja-JP", "ja", false},
        {"en-GB", "", false},
        {"en", "", false},
        // A language without a catalogue stays English.
        {"kl-GL", "", false},
        {"C", "", false},
    };
    // Traditional Chinese is not read in simplified characters: Hong Kong's
    // takes Taiwan's catalogue where there is one, never mainland China's.
    const bool traditional = kLanguages.contains(QStringLiteral("zh_TW"));
    EXPECT_EQ(languages::install(QStringLiteral("zh-HK")).code,
              traditional ? QStringLiteral("zh_TW") : QString());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.asked);
        const languages::Chosen chosen = languages::install(QString::fromLatin1(c.asked));
        EXPECT_EQ(chosen.code, QString::fromLatin1(c.code));
        EXPECT_EQ(chosen.rightToLeft, c.rightToLeft);
        EXPECT_EQ(QApplication::layoutDirection(), c.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    }
}

TEST_F(Languages, InstalledCatalogueTranslatesAndEnglishTakesItBack)
{
    const QLocale desktop = QLocale::system();
    languages::install(QStringLiteral("de"));
    EXPECT_EQ(QCoreApplication::translate("Panel", "Bubbles"), QStringLiteral("Seifenblasen"));
    // Dates in the Picture Book are written in the language too.
    EXPECT_EQ(QLocale().language(), QLocale::German);
    // The toolkit's own dialogs speak the language too.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    languages::install(QStringLiteral("fr"));
    EXPECT_EQ(QCoreApplication::translate("Panel", "Bubbles"), QStringLiteral("Bulles"));
    languages::install(QStringLiteral("en"));
    EXPECT_EQ(QCoreApplication::translate("Panel", "Bubbles"), QStringLiteral("Bubbles"));
    EXPECT_EQ(QLocale(), desktop);
}

// What every catalogue must translate: the panel's names and captions, the
// menus and the prompts a parent meets. A few words are the same in some
// languages; those are listed, nothing else may stay English.
std::vector<std::pair<const char *, const char *>> mustTranslate()
{
    std::vector<std::pair<const char *, const char *>> texts;
    for (const auto &b : kEffectButtons)
        texts.push_back({"Panel", b.name});
    for (const auto &b : kStampButtons)
        texts.push_back({"Panel", b.name});
    for (const auto &s : kSwatches)
        texts.push_back({"Panel", s.colourName});
    for (const char *t : {kSwatchName, kClearButton.name, kExitButton.name, kSizeScrollBar.name, kPanelName,
                          kCanvasName, "Draw Size= %1", "Draw Size", "Select a color..."})
        texts.push_back({"Panel", t});
    for (const char *t : {"File", "Open Picture...", "Save Picture...", "Picture Book...", "Print", "Exit", "Edit",
                          "Undo", "Redo", "Help", "About This Program", "Undo %1", "Redo %1"})
        texts.push_back({"Menus", t});
    for (const char *t : {printing::kQuestion, printing::kSent, printing::kFailed})
        texts.push_back({"Printing", t});
    texts.push_back({"Files", "\"%1\" already exists.\nDo you want to replace it?"});
    texts.push_back({"Closing", "More fun from %1!"});
    texts.push_back({"About", "For other great educational products, visit:"});
    // Watching a picture again, and the reasons a parent reads when it cannot
    // be watched or saved: these come from helpers outside any class, whose
    // texts must still be filed under the context they are looked up in.
    for (const char *t : {"Watch It Again", "The moving picture could not be saved: %1."})
        texts.push_back({"ReplayWindow", t});
    texts.push_back({"PictureBook", "&Watch"});
    texts.push_back({"Recipe", "the recipe is cut short"});
    texts.push_back({"Recipe", "the recipe was made by a newer version of this program "
                               "(format %1; this one reads format %2)"});
    texts.push_back({"Animation", "the moving picture could not be begun"});
    // Why a setting was refused, as Preferences shows it.
    texts.push_back({"Settings", "The settings could not be written to %1."});
    texts.push_back({"Settings", "\"%1\" is neither true nor false"});
    return texts;
}

// language|English: words the language writes the same way.
const std::set<std::string> kSameInTheLanguage = {
    "de|Spray", "fr|orange", "fr|Triangles", "it|File",  "nl|Help",  "pl|Spray", "pt_BR|Spray",
    "ca|Triangles", "da|Spray", "da|orange", "nb|Spray", "ro|Spray", "sv|Spray", "sv|orange"};

TEST_F(Languages, EveryCatalogueTranslatesThePanelMenusAndPrompts)
{
    for (const QString &code : kLanguages) {
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(QStringLiteral(":/i18n/quorveldraw_") + code)) << code.toStdString();
        for (const auto &[context, english] : mustTranslate()) {
            const std::string key = code.toStdString() + "|" + english;
            SCOPED_TRACE(key);
            const QString text = catalogue.translate(context, english);
            EXPECT_FALSE(text.trimmed().isEmpty()) << "not translated";
            if (!kSameInTheLanguage.count(key)) {
                EXPECT_NE(text, QString::fromUtf8(english)) << "left in English";
            }
            // Every place holder the program fills is kept, each once.
            static const QRegularExpression placeHolder(QStringLiteral("%\\d"));
            QStringList want, got;
            for (const auto &m : placeHolder.globalMatch(QString::fromUtf8(english)))
                want << m.captured();
            for (const auto &m : placeHolder.globalMatch(text))
                got << m.captured();
            want.sort();
            got.sort();
            EXPECT_EQ(got, want);
        }
    }
}

bool fitsOneLine(const QWidget *w, const QString &text)
{
    return QFontMetrics(w->font()).horizontalAdvance(text) <= w->contentsRect().width();
}

// Every character of the text is drawn by a font that has it: not a box.
::testing::AssertionResult hasGlyphs(const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font);
    for (const uint c : text.toUcs4())
        if (!QChar::isSpace(char32_t(c)) && !metrics.inFontUcs4(c))
            return ::testing::AssertionFailure()
                   << "no glyph for U+" << std::hex << c << " in " << font.families().join(u',').toStdString();
    return ::testing::AssertionSuccess();
}

// The real window, built in each language.
TEST_F(Languages, TheWindowInEachLanguageKeepsItsGeometryAndFitsItsCaptions)
{
    for (const QString &code : kLanguages) {
        SCOPED_TRACE(code.toStdString());
        const languages::Chosen chosen = languages::install(code);
        ASSERT_EQ(chosen.code, code);
        ScriptedWindow window;
        window.start();
        Main &main = window.main;
        const ToolPanel &panel = panelOf(main);

        EXPECT_EQ(main.layoutDirection(), chosen.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        // The panel stands on the right edge and reads left to right inside,
        // in every language.
        EXPECT_EQ(panel.geometry().right() + 1, canvasOf(main).width());
        EXPECT_EQ(panel.layoutDirection(), Qt::LeftToRight);
        EXPECT_EQ(panel.width(), 97); // 1455 twips
        EXPECT_LT(panel.HScroll1->x(), panel.width() / 2) << "the size bar keeps its place";

        EXPECT_EQ(panel.Command3->text(), QCoreApplication::translate("Panel", "Clear"));
        EXPECT_NE(panel.Command3->text(), QStringLiteral("Clear"));
        EXPECT_TRUE(fitsOneLine(panel.Command3, panel.Command3->text())) << panel.Command3->text().toStdString();
        EXPECT_TRUE(fitsOneLine(panel.Command2, panel.Command2->text())) << panel.Command2->text().toStdString();
        EXPECT_EQ(panel.Command3->font(), panel.Command2->font()) << "both buttons in the same type";
        // The caption fits at the widest size the bar gives.
        panel.HScroll1->setValue(200);
        EXPECT_TRUE(fitsOneLine(panel.Label2, panel.Label2->text())) << panel.Label2->text().toStdString();
        EXPECT_TRUE(panel.Label2->text().endsWith(QStringLiteral("200")));

        const QString file = main.menuBar()->actions().value(0)->text();
        EXPECT_EQ(file, QCoreApplication::translate("Menus", "File"));
        EXPECT_TRUE(hasGlyphs(panel.Command3->font(), panel.Command3->text()));
        EXPECT_TRUE(hasGlyphs(panel.Label2->font(), panel.Label2->text()));
        EXPECT_TRUE(hasGlyphs(main.menuBar()->font(), file));
        EXPECT_EQ(panel.EffectButton[0]->accessibleName(), QCoreApplication::translate("Panel", "Bubbles"));
    }
}

// In English every text keeps the type it was designed in: fitting takes
// nothing from words that fit.
TEST_F(Languages, EnglishKeepsTheDesignedType)
{
    languages::install(QStringLiteral("en"));
    ScriptedWindow window;
    window.start();
    Main &main = window.main;
    const ToolPanel &panel = panelOf(main);
    panel.HScroll1->setValue(200);
    EXPECT_EQ(panel.Command3->font().pointSizeF(), 15.75);
    EXPECT_EQ(panel.Command2->font().pointSizeF(), 15.75);
    EXPECT_EQ(panel.Label2->font().pointSizeF(), 8.25);
    EXPECT_EQ(panel.Label2->font().families(), QStringList{QStringLiteral("Times New Roman")});

    AboutForm about(window.urlOpener, window.prompts);
    about.Load();
    EXPECT_EQ(about.RegMessage->font().pointSizeF(), 9.75);
    EXPECT_EQ(about.Label6->font().pointSizeF(), 12);
    EXPECT_EQ(about.Command1->font().pointSizeF(), 12);

    QuorvelAd ad;
    ad.Load();
    EXPECT_EQ(ad.Label8->font().pointSizeF(), 18);
    EXPECT_EQ(ad.Command1->font().pointSizeF(), 14.25);
    for (const QLabel *label : ad.findChildren<QLabel *>()) {
        if (label->wordWrap()) {
            EXPECT_EQ(label->font().pointSizeF(), 9.75) << label->text().toStdString();
        }
    }
}

// The About window's and the closing screen's texts stay inside them.
TEST_F(Languages, AboutAndTheClosingScreenKeepTheirTextsInside)
{
    for (const QString &code : kLanguages) {
        SCOPED_TRACE(code.toStdString());
        languages::install(code);
        ScriptedUrlOpener urlOpener;
        ScriptedPrompts prompts;
        AboutForm about(urlOpener, prompts);
        about.Load();
        for (const QLabel *label : about.findChildren<QLabel *>()) {
            SCOPED_TRACE(label->text().toStdString());
            EXPECT_GE(label->x(), 0);
            EXPECT_LE(label->geometry().right(), about.width());
            if (label->wordWrap()) {
                const QRect needed = QFontMetrics(label->font())
                                         .boundingRect(QRect(0, 0, label->width(), 1 << 20), Qt::TextWordWrap,
                                                       label->text());
                EXPECT_LE(needed.height(), label->height());
            } else {
                EXPECT_TRUE(fitsOneLine(label, label->text()));
            }
            EXPECT_TRUE(hasGlyphs(label->font(), label->text()));
        }
        EXPECT_TRUE(fitsOneLine(about.Command1, about.Command1->text()));

        QuorvelAd ad;
        ad.Load();
        for (const QLabel *label : ad.findChildren<QLabel *>()) {
            if (label->text().isEmpty())
                continue; // the pictures
            SCOPED_TRACE(label->text().toStdString());
            if (label->wordWrap()) {
                const QRect needed = QFontMetrics(label->font())
                                         .boundingRect(QRect(0, 0, label->width(), 1 << 20), Qt::TextWordWrap,
                                                       label->text());
                EXPECT_LE(needed.height(), label->height());
            }
            EXPECT_TRUE(hasGlyphs(label->font(), label->text()));
        }
        EXPECT_TRUE(fitsOneLine(ad.Command1, ad.Command1->text()));
    }
}

// Japanese, Chinese, Arabic and Hebrew: the fonts the program names hold
// the script themselves, rather than whatever the desktop falls back to.
TEST_F(Languages, ScriptsBeyondTheSerifGetNamedFontsThatHoldThem)
{
    const struct
    {
        const char *code;
        const char *sample; // a few words of the catalogue
    } cases[] = {{"ja", "Bubbles"}, {"zh_CN", "Bubbles"}, {"ar", "Eraser"}, {"he", "Eraser"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        languages::install(QString::fromLatin1(c.code));
        const QString sample = QCoreApplication::translate("Panel", c.sample);
        const QStringList families = QApplication::font().families();
        ASSERT_GE(families.size(), 2) << "the interface font has fallbacks";
        const QString named = families.at(1);
        ASSERT_TRUE(QFontDatabase::hasFamily(named)) << named.toStdString() << " is installed";
        QFont alone(named);
        EXPECT_TRUE(hasGlyphs(alone, sample)) << named.toStdString();
        // Latin letters ("OK", the program's name) stay in the serif, and
        // the script's font comes after it.
        const QString serif = QFontInfo(QFont(QStringLiteral("Times New Roman"))).family();
        EXPECT_EQ(QFontInfo(timesBold(12)).family(), serif);
        EXPECT_TRUE(hasGlyphs(timesBold(12), sample));
    }
    // English asks for nothing more than the desktop's font.
    languages::install(QStringLiteral("en"));
    EXPECT_EQ(QApplication::font().families().size(), 1);
}

// Where a button's face holds ink (its text and icon, greyed or not, set
// off from the face's shade in that row), inside the frame the style draws
// around it: how far the first inked column is from the left, the last from
// the right, and the widest run of clear columns between them.
struct Ink
{
    int left = -1, right = -1, widestGap = 0;
};

Ink inkOf(QPushButton &button)
{
    const QImage face = button.grab().toImage();
    const int frame = 4;
    // The face's shade in each row: the commonest there.
    std::vector<int> shade(std::size_t(face.height()), 0);
    for (int y = 0; y < face.height(); ++y) {
        std::array<int, 256> count{};
        for (int x = 0; x < face.width(); ++x)
            ++count[std::size_t(qGray(face.pixel(x, y)))];
        shade[std::size_t(y)] = int(std::max_element(count.begin(), count.end()) - count.begin());
    }
    Ink ink;
    int last = -1;
    for (int x = frame; x < face.width() - frame; ++x) {
        bool inked = false;
        for (int y = frame; y < face.height() - frame && !inked; ++y)
            inked = std::abs(qGray(face.pixel(x, y)) - shade[std::size_t(y)]) > 48;
        if (!inked)
            continue;
        if (ink.left < 0)
            ink.left = x;
        else
            ink.widestGap = std::max(ink.widestGap, x - last - 1);
        last = x;
    }
    if (last >= 0)
        ink.right = face.width() - 1 - last;
    return ink;
}

// The dialogs' Close, OK and Cancel, with the icon the desktop gives them,
// show their text and icon in the middle of the button in a right-to-left
// language as in a left-to-right one, not pressed into a corner.
TEST_F(Languages, RightToLeftButtonsKeepTheirTextInTheMiddle)
{
    for (const QString &code : {QStringLiteral("en"), QStringLiteral("ar"), QStringLiteral("he")}) {
        SCOPED_TRACE(code.toStdString());
        languages::install(code);
        QTemporaryDir dir;
        const settings::Settings::Files files{dir.filePath(QStringLiteral("system.conf")),
                                              dir.filePath(QStringLiteral("user.conf"))};
        settings::Settings s = settings::Settings::read(files, {}, nullptr);
        Preferences preferences(s, [] {}, {{QStringLiteral("en"), QStringLiteral("English")}});
        PictureBook book({}, QString());
        GrownUpGate gate(QCoreApplication::translate("Main", "to change the preferences"));
        const struct
        {
            QDialog *dialog;
            QDialogButtonBox::StandardButton which;
            QStyle::StandardPixmap icon;
        } buttons[] = {{&preferences, QDialogButtonBox::Close, QStyle::SP_DialogCloseButton},
                       {&book, QDialogButtonBox::Close, QStyle::SP_DialogCloseButton},
                       {&gate, QDialogButtonBox::Ok, QStyle::SP_DialogOkButton},
                       {&gate, QDialogButtonBox::Cancel, QStyle::SP_DialogCancelButton}};
        for (const auto &b : buttons) {
            QPushButton *button = b.dialog->findChild<QDialogButtonBox *>()->button(b.which);
            ASSERT_TRUE(button);
            SCOPED_TRACE(button->text().toStdString());
            // As an X desktop's theme has it; the offscreen screen gives none.
            if (button->icon().isNull())
                button->setIcon(button->style()->standardIcon(b.icon, nullptr, button));
            b.dialog->show();
            QApplication::processEvents();
            // Wide enough that a text pressed to one side shows.
            button->setMinimumWidth(button->sizeHint().width() + 60);
            QApplication::processEvents();
            const Ink ink = inkOf(*button);
            ASSERT_GE(ink.left, 0) << "nothing drawn on the button";
            // Side by side, as close as the style sets them left to right.
            EXPECT_LE(ink.widestGap, 10) << "the icon and the text stand apart";
            EXPECT_LE(std::abs(ink.left - ink.right), 3) << "ink " << ink.left << " from the left, " << ink.right
                                                          << " from the right of a button " << button->width()
                                                          << " wide";
        }
    }
}

} // namespace
