// The spa's review pictures: the face built from its parts as the game layers them, a mask
// being brushed on through the face snapshot with the check points it covers, the tools held
// with the boxes the game tests their working ends with, and the six panel pages.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "catalog.h"
#include "composite_picture.h"
#include "composites.h"
#include "spa_layout.h"

namespace assets {

namespace {

namespace fs = std::filesystem;

constexpr double kSquash = squash::spa;
constexpr double kTipProbe = 72;           // "pimplyeDumy.png"
constexpr double kSmallProbe = 480 * 0.1;  // "pimplyeDumy2.png" at scale 0.1
constexpr Color kCovered = Color::hex(0x2e9470);
constexpr Color kUncovered = Color::hex(0xe2457a);

Sprite onSpa(const char* image, Point at) { return {image, at.x, at.y, kSquash}; }

// The body layer and what lies on it, in the game's drawing order (by z, then as built).
std::vector<Sprite> bodyLayer(double layerScaleY) {
  struct Placed {
    Sprite sprite;
    int z;
  };
  std::vector<Placed> placed;
  for (const SpaPart& part : spaBodyLayer()) placed.push_back({onSpa(part.image, part.at), part.z});
  for (Point p : kSpaPimples) {
    placed.push_back({onSpa("phase5_pimple_dot.png", p), 6});
    placed.push_back({onSpa("phase5_pimple.png", p), 6});
  }
  for (int i = 0; i < 8; ++i) {
    std::string name =
        numbered(i < 4 ? "eye_brow_hair_L%d.png" : "eye_brow_hair_R%d.png", i % 4 + 1);
    placed.push_back({{name, kSpaBrowHairs[i].x, kSpaBrowHairs[i].y, kSquash}, 2});
  }
  std::stable_sort(placed.begin(), placed.end(),
                   [](const Placed& a, const Placed& b) { return a.z < b.z; });
  std::vector<Sprite> sprites;
  for (Placed& p : placed) {
    p.sprite.layerScaleY = layerScaleY;
    sprites.push_back(p.sprite);
  }
  return sprites;
}

Sprite background(double layerScaleY) {
  return {"p1_bgIpad.png", 384, 512, layerScaleY, 1, squash::spaBackground};
}

// The hair, and the lashes of open eyes or the lids of closed ones.
std::vector<Sprite> overFace(bool eyesClosed) {
  std::vector<Sprite> sprites;
  for (const SpaPart& part : spaOverFace()) {
    std::string image = part.image;
    bool lid = image.starts_with("ph5_Eye_2"), lash = image.starts_with("phase5_eyelesh");
    if ((lid && !eyesClosed) || (lash && eyesClosed)) continue;
    sprites.push_back(onSpa(part.image, part.at));
  }
  return sprites;
}

Sprite maskOverlay(const char* image) { return onSpa(image, spaPartAt(image)); }

const SpaTool& tool(int number) { return spaTools()[number - 1]; }

// The tall screen's panel with one page of icons, each with the shadow the game gives it.
void drawPanelPage(CompositePicture& picture, int page) {
  picture.draw(onSpa("Bottom_Panel2.png", {384, 16}));
  if (page < 6) picture.draw(onSpa("phase5_next.png", {710.3071, 83.47308}));
  if (page > 1) picture.draw(onSpa("phase5_prev.png", {49.773273, 85.49968}));
  const int shadowed[] = {1, 3, 4, 5, 7, 8, 9, 12, 13, 14, 15, 18, 19, 20, 22, 23, 25};
  for (const SpaTool& t : spaTools()) {
    if (t.page != page) continue;
    bool locked = t.number == 4 || t.number == 8 || t.number == 14;
    Point size = picture.imageSize(t.icon);
    if (std::find(std::begin(shadowed), std::end(shadowed), t.number) != std::end(shadowed)) {
      bool shower = t.number == 3 || t.number == 7 || t.number == 12;
      double x = shower ? size.x / 1.5 : size.x / 2;
      double y = shower ? size.y / 10 : t.number == 19 ? size.y / 8
                                      : t.number == 20 ? size.y / 4 : size.y / 16;
      Sprite shadow{"SV_Panel_Tool_Shadow.png", t.iconAt.x - size.x / 2 + x,
                    t.iconAt.y - size.y / 2 + y, kSquash};
      if (t.number == 18) shadow.scaleY = 0.9;
      shadow.opacity = locked ? 150 / 255.0 : 1;
      picture.draw(shadow);
    }
    Sprite icon = onSpa(t.icon, t.iconAt);
    icon.opacity = locked ? 150 / 255.0 : 1;
    picture.draw(icon);
  }
}

void drawFace(CompositePicture& picture, bool eyesClosed) {
  picture.draw(background(kSquash));
  picture.draw(bodyLayer(kSquash));
  picture.draw(overFace(eyesClosed));
}

Outline box(Point centre, double size, Color color) {
  return {centre.x - size / 2, centre.y - size / 2, size, size, kSquash, color};
}

// A tool held with its finger at `finger`, as the game draws it while dragging.
Sprite held(int number, Point finger, const char* image = nullptr) {
  const SpaTool& t = tool(number);
  Sprite sprite = onSpa(image ? image : t.sprite, finger);
  sprite.anchorX = t.anchor.x;
  sprite.anchorY = t.anchor.y;
  return sprite;
}

// The finger that puts a tool's working end on `target`.
Point fingerFor(int number, Point target) {
  return {target.x - tool(number).work.x, target.y - tool(number).work.y};
}

// The page-1 mask brushed on in three sweeps across the face, the way a child would: the
// snapshot of the face is erased along the brush's path, uncovering the mask beneath; the check
// points the brush's probe has met are green, the others red.
bool writeMaskBrushing(const fs::path& assetFolder, const fs::path& file) {
  std::vector<Point> path;
  const double rows[] = {720, 585, 450};
  for (int row = 0; row < 3; ++row) {
    double from = row % 2 ? 540 : 225, to = row % 2 ? 225 : 540;
    for (int step = 0; step <= 40; ++step) {
      path.push_back({from + (to - from) * step / 40.0, rows[row]});
    }
  }
  CompositePicture snapshot(assetFolder);
  snapshot.draw(background(1));
  snapshot.draw(bodyLayer(1));
  Point last = path.front();
  for (Point tip : path) {
    double d = std::hypot(tip.x - last.x, tip.y - last.y);
    if (d <= 1) continue;
    for (int i = 0; i < static_cast<int>(d); ++i) {
      Sprite dot{"White_Dot.png", last.x + (tip.x - last.x) * i / d + 20,
                 last.y + (tip.y - last.y) * i / d - 20};
      dot.erases = true;
      snapshot.draw(dot);
    }
    last = tip;
  }
  CompositePicture picture(assetFolder);
  picture.draw(background(kSquash));
  picture.draw(bodyLayer(kSquash));
  picture.draw(maskOverlay("Phase5_dirty_mask.png"));
  picture.draw(snapshot, kSquash);
  picture.draw(overFace(true));
  drawPanelPage(picture, 1);
  picture.draw(held(2, fingerFor(2, path.back())));
  for (Point check : kSpaCheckPoints) {
    bool covered = std::any_of(path.begin(), path.end(), [check](Point tip) {
      return std::abs(tip.x - check.x) < kTipProbe && std::abs(tip.y - check.y) < kTipProbe;
    });
    picture.outline(box(check, kTipProbe, covered ? kCovered : kUncovered));
  }
  picture.outline(box(path.back(), kTipProbe, palette::sunshine));
  return picture.write(file);
}

// The second mask complete on the face, the eyes shut under it, the water drops of a shower.
bool writeDotMask(const fs::path& assetFolder, const fs::path& file) {
  CompositePicture picture(assetFolder);
  picture.draw(background(kSquash));
  picture.draw(bodyLayer(kSquash));
  picture.draw(maskOverlay("Phase5_face_dot_mask.png"));
  picture.draw(overFace(true));
  for (Point drop : kSpaWaterDrops) picture.draw(onSpa("phase4_Water_Drop_animation.png", drop));
  drawPanelPage(picture, 2);
  return picture.write(file);
}

// The tools held over the face, four screens on one sheet, each tool's tested box outlined in
// yellow and its target in green.
bool writeHeldTools(const fs::path& assetFolder, const fs::path& file) {
  CompositePicture picture(assetFolder, 2 * kScreenWidth, 2 * kPicturePixels);
  auto screen = [&](int index, int page, bool eyesClosed) {
    picture.window((index % 2) * kScreenWidth, (index / 2) * kPicturePixels);
    drawFace(picture, eyesClosed);
    drawPanelPage(picture, page);
  };
  auto tipTool = [&](int number, Point target, double probe, double targetSize) {
    picture.draw(held(number, fingerFor(number, target)));
    picture.outline(box(target, probe, palette::sunshine));
    picture.outline(box(target, targetSize, kCovered));
  };
  // Brushes, shower and towel.
  screen(0, 1, true);
  tipTool(2, kSpaCheckPoints[13], kTipProbe, kTipProbe);
  tipTool(6, kSpaCheckPoints[19], kTipProbe, kTipProbe);
  Point showerFinger{470, 820};
  picture.draw(held(3, showerFinger));
  Point wet{showerFinger.x - 50, showerFinger.y};
  Point probe = picture.imageSize("showerDumy.png");
  double turn = 50 * M_PI / 180;
  double bw = probe.x * std::cos(turn) + probe.y * std::sin(turn);
  double bh = probe.x * std::sin(turn) + probe.y * std::cos(turn);
  picture.outline({wet.x - bw / 2, wet.y - bh / 2, bw, bh, kSquash, palette::sunshine});
  picture.outline({270, 735, 200, 200, kSquash, kCovered});
  Point towelFinger{250, 560};
  picture.draw(held(4, towelFinger));
  picture.outline({towelFinger.x, towelFinger.y + 50, 50, 100, kSquash, palette::sunshine});
  // The pimple tools, with the round hints the remover rings its targets with, and the tweezers.
  screen(1, 4, false);
  for (Point pimple : kSpaPimples) {
    Sprite ring = onSpa("round-indication2.png", pimple);
    ring.scaleX = ring.scaleY = 1.3 * 0.55;
    picture.draw(ring);
  }
  tipTool(13, kSpaPimples[4], kSmallProbe, 40);
  tipTool(14, kSpaPimples[7], kSmallProbe, 36);
  screen(2, 5, true);
  tipTool(18, kSpaBrowHairs[0], kTipProbe, 30);
  picture.draw(held(18, fingerFor(18, kSpaBrowHairs[5]), "Phase5_eye_brow_animation_2.png"));
  picture.draw(held(19, {600, 260}));
  // Laid on the face: a cucumber, a cream patch and the nose strip; the spray and sponges.
  screen(3, 6, true);
  picture.draw(held(10, kCucumberOnLeftEye));
  Sprite cream = held(17, kCreamUnderRightEye);
  cream.rotation = 3;
  picture.draw(cream);
  picture.draw(held(21, kNoseStripOnNose));
  tipTool(22, {455, 440}, kTipProbe, kTipProbe);
  picture.draw(held(24, {250, 380}));
  picture.draw(held(26, {560, 640}));
  return picture.write(file);
}

}  // namespace

bool writeSpaComposites(const fs::path& assetFolder, const fs::path& folder) {
  CompositePicture start(assetFolder);
  drawFace(start, false);
  drawPanelPage(start, 1);
  bool written = start.write(folder / "composite-spa.png");
  written = writeMaskBrushing(assetFolder, folder / "composite-spa-mask.png") && written;
  written = writeDotMask(assetFolder, folder / "composite-spa-dot-mask.png") && written;
  written = writeHeldTools(assetFolder, folder / "composite-spa-tools.png") && written;
  // the six pages of the tool panel, top to bottom
  return writeStrips(assetFolder, folder / "composite-spa-panel.png", 6, kPictureHeight - 340, 340,
                     [](CompositePicture& picture, int page) {
                       picture.draw(background(kSquash));
                       drawPanelPage(picture, page);
                     }) &&
         written;
}

}  // namespace assets
