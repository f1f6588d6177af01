/*
 * Exercises the widget handles a screen gives out, from texts and pictures to input fields, grids,
 * bars, toggles and sliders, and the PictureStore that draws pictures ahead of their use. A test
 * usually acts through the handle or the driver and then reads the result from another side, such
 * as a property of the QML item, so the two must agree. Some effects come late: clearing a grid
 * needs a frame, scrolling needs real time, and drawing ahead needs WaitForDrawing before its
 * result can be counted.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQuickItem>
#include <QTest>

#include "Probes.h"
#include "engine/PictureStore.h"
#include "engine/Platform.h"

namespace dt::test {
namespace {

TEST(TextWidget, ShowsColourTagsAsColourAndOtherMarkupAsTyped) {
    ProbeGame game;
    Text label = game.probe->Find<Text>("label");
    label.Set("获得<color=#ff0000>神器</color> <b>x</b>");
    // One text has three forms: Get returns it as it was set, TextOf gives what a player reads,
    // and the item's property holds the escaped markup.
    EXPECT_EQ(label.Get(), "获得<color=#ff0000>神器</color> <b>x</b>");
    EXPECT_EQ(game.driver.TextOf("label"), "获得神器 <b>x</b>");
    EXPECT_EQ(label.Item()->property("text").toString().toStdString(),
              "获得<font color=\"#ff0000\">神器</font> &lt;b&gt;x&lt;/b&gt;");
}

TEST(TextWidget, DrawsAColourNameInTheThemesToneForItsGround) {
    ProbeGame game;
    Text label = game.probe->Find<Text>("label");
    // Sets the ground by the text's own colour, sets the text again and cuts the seven characters
    // of #rrggbb out of the markup. Had the name stayed a name there would be no # to find, and
    // the cut would give an invalid colour.
    const auto toneOf = [&](const char* textColour) {
        label.Item()->setProperty("color", QColor(textColour));
        label.Set("<color=red>红</color>");
        const QString markup = label.Item()->property("text").toString();
        const auto start = markup.indexOf('#');
        return QColor(markup.mid(start, 7));
    };
    const QColor onNight = toneOf("#f4ead5");  // light text: the night ground
    const QColor onPaper = toneOf("#2b2118");  // dark text: a paper card
    for (const QColor& tone : {onNight, onPaper}) {
        ASSERT_TRUE(tone.isValid());
        EXPECT_NE(tone, QColor(Qt::red)) << "pure red glares on the night";
        // Red must be more than twice green and more than twice blue. A tone like #f57a5c just
        // passes on green, with 245 against 2 * 122 = 244.
        EXPECT_GT(tone.red(), 2 * tone.green()) << "still reads as red";
        EXPECT_GT(tone.red(), 2 * tone.blue());
    }
    EXPECT_GT(onNight.lightnessF(), onPaper.lightnessF()) << "lighter on the dark ground";
    // The tone is put in only for drawing, so the text read back still has the name.
    EXPECT_EQ(label.Get(), "<color=red>红</color>");
}

TEST(ImageWidget, ShowsAPackedPictureAndAMissingOneFailsTheTest) {
    ProbeGame game;
    Image icon = game.probe->Find<Image>("icon");
    icon.SetSource("test/star");
    EXPECT_EQ(icon.Source(), "qrc:/assets/test/star.svg");
    EXPECT_EQ(icon.Item()->property("status").toInt(), 1);  // ready
    EXPECT_TRUE(game.driver.TakeQmlWarnings().empty());

    icon.SetSource("test/no-such-picture");
    // Grabbing has the window drawn, which gives the picture its chance to fail before the
    // warnings are read.
    game.driver.Grab();
    const auto warnings = game.driver.TakeQmlWarnings();
    ASSERT_FALSE(warnings.empty());
    // Each warning has to name the missing file, so an unrelated QML warning fails the test too.
    for (const std::string& warning : warnings)
        EXPECT_NE(warning.find("assets/test/no-such-picture.svg"), std::string::npos);
    // The image tries again as it is laid out; a good picture ends that.
    icon.SetSource("test/star");
    game.driver.Grab();
    // The repeated tries may have warned again since the last take. Those warnings are expected,
    // so they are taken and dropped.
    game.driver.TakeQmlWarnings();
}

TEST(ImageWidget, APackedPicturesOwnSizeIsReadAndWhatIsNoPictureHasNone) {
    EXPECT_EQ(PackedPictureSize("test/star"), QSize(32, 32));
    EXPECT_TRUE(PackedPictureSize("test/no-such-picture").isEmpty()) << "no such picture";
}

TEST(ImageWidget, PicturesDrawnAheadAreHandedOverAtTheWidgetsOwnSize) {
    ProbeGame game;
    Image icon = game.probe->Find<Image>("icon");
    PictureStore& store = Engine::Current()->Pictures();
    // No size is passed: the picture is drawn for the size of this very widget, and one drawn at
    // another size would not serve it.
    icon.DrawAhead({"test/star"});
    store.WaitForDrawing();
    ASSERT_EQ(store.WaitingCount(), 1);

    icon.SetSource("test/star");
    EXPECT_EQ(icon.Item()->property("status").toInt(), 1);  // ready
    // Handing a picture over takes it out of the store, so the count falls from one to zero.
    EXPECT_EQ(store.WaitingCount(), 0);
    // Without this check a picture drawn late, on request, would pass unnoticed, since it looks
    // the same.
    EXPECT_EQ(store.DrawnOnRequest(":/assets/test/"), 0);
    // Shown: the star's gold fills its middle.
    const QImage window = game.driver.Grab();
    // The widget's middle is turned into window coordinates, because the canvas is scaled and the
    // grabbed image is the whole window.
    const QPointF middle = icon.Item()->mapToScene(QPointF(icon.Width() / 2, icon.Height() / 2));
    EXPECT_EQ(window.pixelColor(middle.toPoint()).name(), QColor("#ecc97c").name());
}

TEST(PictureStore, ARequestGetsThePictureWhateverItsDrawingAheadHasReached) {
    ProbeGame game;
    PictureStore& store = Engine::Current()->Pictures();
    const QString star = QStringLiteral(":/assets/test/star.svg");
    // Asked for at once, the pictures are met queued, being drawn or drawn; far too large to be
    // kept waiting, the last is drawn and let go.
    for (const QSize size :
         {QSize(40, 40), QSize(64, 32), QSize(96, 96), QSize(120, 60), QSize(3200, 3200)}) {
        store.DrawAhead(star, size);
        QSize drawn;
        const QImage image = store.requestImage(QStringLiteral("assets/test/star.svg"), &drawn, size);
        // The star is 32x32 and keeps its shape, so it fills a square of the shorter side: 64x32
        // gives 32x32, and 120x60 gives 60x60.
        const int side = std::min(size.width(), size.height());
        EXPECT_EQ(drawn, QSize(side, side));
        // A fresh drawing at the same size is the measure, so the pixels must match whichever way
        // the request was met.
        EXPECT_EQ(image, PictureStore::Draw(star, size));
    }
    store.DrawAhead(star, QSize(3200, 3200));
    store.WaitForDrawing();
    EXPECT_EQ(store.WaitingCount(), 0);
}

TEST(PictureStore, AHurriedPictureIsDrawnOnceAndOneNotQueuedIsLeftAlone) {
    ProbeGame game;
    PictureStore& store = Engine::Current()->Pictures();
    const QString star = QStringLiteral(":/assets/test/star.svg");
    // Never queued, or queued at another size: nothing is drawn for it.
    store.DrawAhead(star, QSize(40, 40));
    // The size is part of what a queued picture is known by. Hurrying 48x48 therefore does not
    // touch the 40x40 one and adds nothing, and one picture is waiting afterwards.
    store.Hurry(star, QSize(48, 48));
    store.WaitForDrawing();
    EXPECT_EQ(store.WaitingCount(), 1);
    // Queued behind a large one and hurried: drawn by one of its two runs, and handed over once.
    store.DrawAhead(star, QSize(2400, 2400));
    store.DrawAhead(star, QSize(64, 64));
    store.Hurry(star, QSize(64, 64));
    store.WaitForDrawing();
    // These are the 40, 64 and 2400 squares. The largest is still kept waiting here, unlike the
    // 3200 one in the test above.
    EXPECT_EQ(store.WaitingCount(), 3);
    for (const QSize size : {QSize(40, 40), QSize(64, 64), QSize(2400, 2400)}) {
        QSize drawn;
        store.requestImage(QStringLiteral("assets/test/star.svg"), &drawn, size);
        EXPECT_EQ(drawn, size);
    }
    EXPECT_EQ(store.WaitingCount(), 0);
    // All three requests were met from what was drawn ahead; a second drawing of the hurried one
    // would have been counted here.
    EXPECT_EQ(store.DrawnOnRequest(":/assets/test/"), 0);
}

TEST(InputFieldWidget, TakesChineseTextAndSubmitsOnEnter) {
    ProbeGame game;
    InputField field = game.probe->Find<InputField>("field");
    std::vector<std::string> submitted;
    field.OnSubmit([&](const std::string& text) { submitted.push_back(text); });
    game.driver.Type("field", "梦之客");
    EXPECT_EQ(field.Get(), "梦之客");
    game.driver.PressKey(Qt::Key_Return);
    EXPECT_EQ(submitted, std::vector<std::string>{"梦之客"});
}

TEST(InputFieldWidget, EnterAndEscapeWhileComposingNeverReachTheScreen) {
    ProbeGame game;
    int submits = 0;
    game.probe->Find<InputField>("field").OnSubmit([&](const std::string&) { ++submits; });
    // The tap puts the cursor in the field, so that the composition has somewhere to go.
    game.driver.Tap("field");
    // Leaves a composition open. Until it ends, Enter and Escape belong to the input method and
    // must neither submit the field nor close the screen.
    game.driver.Compose("meng");
    game.driver.PressKey(Qt::Key_Return);
    game.driver.PressKey(Qt::Key_Escape);
    EXPECT_EQ(submits, 0);
    EXPECT_TRUE(game.probe->IsShown());  // Escape would have closed it

    // Once the input method is done, Escape is the screen's again.
    game.driver.Type("field", "梦");
    game.driver.PressKey(Qt::Key_Escape);
    EXPECT_FALSE(game.probe->IsShown());
}

TEST(InputFieldWidget, PastesFromTheClipboard) {
    ProbeGame game;
    SetClipboardText("240101120000123");
    EXPECT_EQ(ClipboardText(), "240101120000123");
    // Typing first gives the field the focus and some text, so the paste is seen to add to the
    // content and not to replace it.
    game.driver.Type("field", "号");
    game.driver.PressKey(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(game.probe->Find<InputField>("field").Get(), "号240101120000123");
}

TEST(GridWidget, IsFilledFromATemplateAndClearedAtTheFrameEnd) {
    ProbeGame game;
    Grid grid = game.probe->Find<Grid>("grid");
    const Template cell = game.probe->FindTemplate("cellTemplate");
    grid.SetEmptyText("背包里还没有东西");
    game.driver.Frames(1);
    // A grid without cells still counts as shown, as it has its empty text to display.
    EXPECT_TRUE(game.driver.IsShown("grid"));
    const Widget first = grid.Add(cell);
    grid.Add(cell);
    const Widget third = grid.Add(cell);
    EXPECT_EQ(grid.Count(), 3);
    EXPECT_EQ(first.Name(), "cellTemplate(Clone)");
    // Cells are counted from zero, and two handles are equal when they stand for the same cell.
    EXPECT_EQ(grid.Cell(2), third);

    grid.Select(third);
    EXPECT_EQ(grid.Item()->property("selected").value<QQuickItem*>(), third.Item());

    grid.Clear();
    EXPECT_EQ(grid.Count(), 3);  // until the end of the frame
    game.driver.Frames(1);
    EXPECT_EQ(grid.Count(), 0);
    // The selected cell is gone, so the grid must let go of it too and not keep pointing at it.
    EXPECT_EQ(grid.Item()->property("selected").value<QQuickItem*>(), nullptr);

    // A part that names itself gives its copies its own name.
    EXPECT_EQ(grid.Add(game.probe->FindTemplate("namedCell")).Name(), "ProbeSlot(Clone)");
}

TEST(GridWidget, ScrollsByDragAndByWheel) {
    ProbeGame game;
    Grid grid = game.probe->Find<Grid>("grid");
    const Template cell = game.probe->FindTemplate("cellTemplate");
    // Copies of one template share a name, so each gets its own here. Otherwise the driver could
    // not tell the first cell from the last.
    for (int i = 0; i < 12; ++i)
        grid.Add(cell).Item()->setObjectName(QStringLiteral("cell%1").arg(i));
    EXPECT_EQ(game.driver.WhyNotTappable("cell0"), "");
    EXPECT_EQ(game.driver.WhyNotTappable("cell11"), "cell11 is scrolled out of view");

    // The grid's view moves in real time, as a flick settles.
    game.driver.Scroll("grid", 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return game.driver.WhyNotTappable("cell11").empty(); }, 3000));
    grid.ScrollToTop();
    // No wait comes before this check: going to the top has to take effect at once, unlike the
    // wheel and the drag.
    EXPECT_EQ(game.driver.WhyNotTappable("cell11"), "cell11 is scrolled out of view");

    // A drag upwards, with a negative y, moves the content up and brings the later cells into
    // view.
    game.driver.Drag("grid", 0, -90);
    EXPECT_TRUE(QTest::qWaitFor([&] { return game.driver.WhyNotTappable("cell11").empty(); }, 3000));
}

TEST(Widgets, BarKeepsItsValueInRangeAndTogglesAndSlidersReport) {
    ProbeGame game;
    Bar bar = game.probe->Find<Bar>("bar");
    bar.SetRange(0, 200);
    bar.SetValue(250);
    EXPECT_EQ(bar.Value(), 200);
    bar.SetValue(-3);
    EXPECT_EQ(bar.Value(), 0);
    // 150 is fine in 0 to 200. Narrowing the range to 0 to 100 must pull the held value down to
    // 100 without another SetValue.
    bar.SetValue(150);
    bar.SetRange(0, 100);
    EXPECT_EQ(bar.Value(), 100);

    Toggle toggle = game.probe->Find<Toggle>("toggle");
    std::vector<bool> changes;
    toggle.OnChanged([&](bool on) { changes.push_back(on); });
    game.driver.Tap("toggle");
    game.driver.Tap("toggle");
    // The toggle starts off, so two taps report on and then off, one report for each.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));

    Slider slider = game.probe->Find<Slider>("slider");
    slider.SetValue(0.25f);
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
    slider.SetRange(1, 5);
    slider.SetValue(9);
    // 9 lies above the new range of 1 to 5 and is held at 5.
    EXPECT_FLOAT_EQ(slider.Value(), 5);
}

TEST(Widgets, SiblingOrderTagsAndRemoval) {
    ProbeGame game;
    Grid grid = game.probe->Find<Grid>("grid");
    const Template cell = game.probe->FindTemplate("cellTemplate");
    Widget a = grid.Add(cell);
    Widget b = grid.Add(cell);
    b.SetTag("Enemy");
    EXPECT_EQ(Widget(grid.Item()).FindByTag("Enemy"), b);
    EXPECT_EQ(b.Tag(), "Enemy");

    // The grid holds a, b. Moving a to the end makes it b, a, so Cell(1) is a; moving it to the
    // front again restores Cell(0).
    a.SetAsLastSibling();  // drawn on top
    EXPECT_EQ(grid.Cell(1), a);
    a.SetAsFirstSibling();
    EXPECT_EQ(grid.Cell(0), a);

    b.Hide();
    EXPECT_FALSE(b.IsActive());
    EXPECT_FALSE(b.IsShown());
    game.probe->Hide();
    // Hiding the screen leaves a's own switch on, whereas b.Hide above turned b's own off. Neither
    // of the two is shown.
    EXPECT_TRUE(a.IsActive());
    EXPECT_FALSE(a.IsShown());
}

}  // namespace
}  // namespace dt::test
