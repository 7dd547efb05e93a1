// The controls in the lower left: the row of buttons, the zoom slider above it, and the drawer of views.
#include "scenes/hud/parts.h"

#include "engine/graphics/camera.h"
#include "presentation/cameras/camera_drawer.h"
#include "presentation/cameras/view_control.h"
#include "scenes/hud/furniture.h"

namespace zv::hud {
namespace {

/// The phone layout sets the buttons 120 of the toolbar's units apart.
constexpr float toolbarUnit = 0.5f;
constexpr float buttonSide = 52;
// The middle of the first button, equally far in from the left and from the bottom. The toolbar
// and the zoom slider both take their place from it.
const Vec2 firstButton{margin + buttonSide / 2};
// The step of 120 toolbar units comes to 120 * 0.5 = 60 layout units: a button of 52 and this gap.
constexpr float gap = 8;
constexpr float aboveButtons = margin + buttonSide + gap;

/// Already where the phone layout will put it, and as large.
Layout placedForPhone(const std::string& path, Vec2 size, Vec2 pivot) {
    return {anchors::bottomLeft, phonePosition(path), size, pivot};
}

// `name` is also the key to the phone layout, under "Panel_Toolbar/", so a button cannot be
// renamed here alone.
Object& addToolButton(Object& toolbar, const std::string& name, Icon icon, std::function<void()> action) {
    const std::string path = "Panel_Toolbar/" + name;
    // Two scales act on the button, the toolbar's and its own. Dividing the size by their product
    // keeps the button at 52 layout units: with a phone scale of 1 it is 104 of its own units,
    // shown at half size.
    const float unit = toolbarUnit * phoneScale(path);
    const theme::ButtonFace face{.icon = icon, .tone = theme::Tone::floating, .textSize = 24, .scale = unit};
    const Layout layout = placedForPhone(path, Vec2{buttonSide / unit}, anchors::centre);
    Object& button = theme::addButton(toolbar, name, layout, face, std::move(action)).object();
    button.transform().setLocalScale({phoneScale(path), phoneScale(path), 1});
    // `TagDresser` counts the furniture among what its plates must keep clear of.
    button.add<Furniture>();
    return button;
}

// The toolbar must have its position by now, because the slider's pivot is worked out from it.
void addZoomSlider(Object& toolbar, KingstonJamaica& shift) {
    const Vec2 size{theme::touchSize, 190};
    constexpr float endLength = 38;

    // The pivot is whatever puts the slider over the first button.
    Layout layout = placedForPhone("Panel_Toolbar/cameraSlider", size / toolbarUnit, {});
    // In layout units from the corner of the screen: the toolbar's own position comes in pixels,
    // and the slider's offset in toolbar units.
    const Vec2 pivotAt = Vec2{toolbar.transform().position()} / scale() + layout.position * toolbarUnit;
    // The pivot is a share of the size, measured from the lower left corner that is wanted:
    // centred over the first button, a gap above the row. Were the phone's position on that very
    // corner, the pivot would be {0, 0}.
    layout.pivot = (pivotAt - Vec2{firstButton.x - size.x / 2, aboveButtons}) / size;
    Object& body = addRect(toolbar, "cameraSlider", layout);
    body.add<Furniture>();

    // The body is measured in toolbar units, for the phone layout's sake. Scaling the face by 1 /
    // 0.5 = 2 cancels that, so everything inside it is in layout units.
    Object& face = theme::addPanel(body, "Face", {.size = size}, size.x / 2);
    face.transform().setLocalScale({1 / toolbarUnit, 1 / toolbarUnit, 1});
    theme::addIcon(face, "In", {anchors::top, {0, -8}, Vec2{20}}, Icon::add, theme::faintInk);
    theme::addIcon(face, "Out", {anchors::bottom, {0, 8}, Vec2{20}}, Icon::remove, theme::faintInk);

    // Upside down, so that the narrowest view is at the top.
    Object& track = addRect(face, "Track", {.size = {4, size.y - 2 * endLength}});
    track.transform().setLocalEulerAngles({0, 0, 180});
    track.add<Image>(theme::raised.shaded(1.4f), ImageStyle{.cornerRadius = 2});
    Object& knob = addRect(track, "Knob", {.size = Vec2{22}});
    knob.add<Image>(theme::accent, ImageStyle{.cornerRadius = 11});

    // Starts from the tower camera's present field of view, so that the knob is right before it is
    // first moved.
    Slider& slider = body.add<Slider>(Slider::Range{narrowestView, widestView}, shift.cam1->fieldOfView);
    slider.vertical = true;
    slider.setParts(track.require<Rect>(), nullptr, knob.get<Rect>());
    slider.onValueChanged = [&shift] { shift.cameraZoom(); };
}

// The camera is a pointer to a member, so the table can be a constant and be applied to whichever
// shift is being played.
struct ViewButton {
    const char* name;
    const char* caption;
    Icon icon;
    int cameraChoice;
    Ref<Camera> AirportScript::*camera;
};

constexpr std::array viewButtons{
    ViewButton{"Tower", "TOWER", Icon::cellTower, KingstonJamaica::towerView, &AirportScript::cam1},
    ViewButton{"Threshold", "RUNWAY", Icon::flightLand, KingstonJamaica::thresholdView, &AirportScript::cam2},
    ViewButton{"Sky", "SKY", Icon::cloud, KingstonJamaica::skyView, &AirportScript::cam3},
};

/// Lights a view's button while that view is on.
class ViewLamp : public Component {
public:
    explicit ViewLamp(Ref<Camera> view) : view_(view) {}

private:
    void start() override { icon_ = object().child("Icon").require<Text>(); }
    void update() override { icon_->colour = view_->enabled() ? theme::accent : theme::ink; }

    Ref<Camera> view_;
    Ref<Text> icon_;
};

} // namespace

// The toolbar is set back by the first button's own offset, which brings that button's middle onto
// `firstButton` and leaves the others at the phone's spacing.
Object& addToolbar(Object& panels, KingstonJamaica& shift) {
    const Vec2 firstOffset = phonePosition("Panel_Toolbar/quitButton") * toolbarUnit;
    Object& toolbar = addRect(panels, "Panel_Toolbar", {anchors::bottomLeft, firstButton - firstOffset});
    toolbar.transform().setLocalScale({toolbarUnit, toolbarUnit, 1});

    addToolButton(toolbar, "quitButton", Icon::home, [&shift] { shift.openQuitPopup(); });
    addToolButton(toolbar, "settingsButton", Icon::settings, [&shift] { shift.openSettings(); });
    shift.pauseButton =
        addToolButton(toolbar, "pauseButton", Icon::pause, [&shift] { shift.openPausePopup(); });
    shift.playButton =
        addToolButton(toolbar, "playButton", Icon::playArrow, [&shift] { shift.playFunction(); });
    addZoomSlider(toolbar, shift);
    return toolbar;
}

// `CameraDrawer` moves the pivot, and the tray rides on it.
void addCameraDrawer(Object& panels, Object& toolbar, KingstonJamaica& shift) {
    const Vec2 tile{76, 60};
    // Three tiles make 3 * (76 + 8) + 8 = 260 across, and 60 + 2 * 8 = 76 in height.
    const Vec2 traySize{viewButtons.size() * (tile.x + gap) + gap, tile.y + 2 * gap};

    const Layout layout = placedForPhone("CameraDrawer", Vec2{0}, anchors::bottomLeft);
    Object& pivot = addRect(panels, "CameraDrawer", layout);
    const float unit = phoneScale("CameraDrawer");
    pivot.transform().setLocalScale({unit, unit, 1});
    CameraDrawer& drawer = pivot.add<CameraDrawer>();

    // The tray is placed for the open drawer: its offset is taken from where the pivot will then
    // be, not from where it is now. Once open, its lower left corner is above the row and clear of
    // the first button's column.
    const Vec2 pivotWhenOpen{layout.position.x, fromRulePixels(CameraDrawer::openHeight)};
    const Vec2 corner{margin + buttonSide + gap, aboveButtons};
    Object& tray =
        theme::addPanel(pivot, "Tray", {anchors::bottomLeft, (corner - pivotWhenOpen) / unit, traySize});
    tray.transform().setLocalScale({1 / unit, 1 / unit, 1});

    float x = gap;
    for (const ViewButton& view : viewButtons) {
        Button& button = addTile(tray, view.name, {anchors::left, {x, 0}, tile}, {view.caption, view.icon},
                                 [&shift, &drawer, choice = view.cameraChoice] {
                                     shift.toggleCameras(choice);
                                     drawer.closeDrawer();
                                 });
        // The lamp looks for a child named "Icon" when it starts, so it belongs on a tile that has
        // one.
        button.object().add<ViewLamp>(shift.*view.camera);
        x += tile.x + gap;
    }
    // Added last, since its action needs the drawer.
    addToolButton(toolbar, "CameraToggleButton", Icon::videocam, [&drawer] { drawer.openDrawer(); });
}

} // namespace zv::hud
