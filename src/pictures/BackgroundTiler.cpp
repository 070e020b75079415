// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/BackgroundTiler.h"

#include "forms/DrawingSurface.h"
#include "forms/Image.h"
#include "pictures/ResourcePictureLoader.h"
#include "pictures/SkinServices.h"
#include "pictures/TileGrid.h"
#include "platform/Random.h"
#include "windows/Form1.h"
#include "windows/Form2.h"
#include "windows/Form3.h"

#include <QPainter>

#include <cmath>

namespace corvandel::pictures {

namespace {

using forms::Pixels;

// Repeats small pattern tiles over pictures of the table's and the card areas' sizes, in stages
// that each start from a request word in the shared SkinState. BuildTiledBackgrounds runs the
// stages in a fixed order; a local mark and the state's TilingJob carry the outcome of one stage
// to the next. The stages hand their tiles to tileInto, which stores a deferred picture, while the
// desktop backdrop goes through tiledImage and is painted at once. A finished start-up velour or
// skin is reported through the m_ChoisiBtn callback.
constexpr const char* kTubesJob = "DessineBGDos";
// The patterns stage sets this word, and the second patterns, backdrop and end stages test for it,
// so it must survive every tiling between them.
constexpr const char* kPatternsJob = "ImgSqPpl";

// The card areas' size: the player's card frame.
constexpr Pixels kCardAreaWidth {572};
constexpr Pixels kCardAreaHeight {273};

// Where the pattern box waits while the backdrop shows its pattern.
constexpr Pixels kPatternBoxAside {3000};

// A background tiled from an opaque tile is opaque too: windows then copy it rather than blend it
// each time they paint it. Without a tile it stays transparent.
QImage::Format tiledFormat(const QImage& tile)
{
    // The null test is needed because a null image reports no alpha channel: it would get RGB32,
    // which cannot hold the transparent fill.
    return tile.isNull() || tile.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                   : QImage::Format_RGB32;
}

void paintTiles(QImage& destination, Pixels W, Pixels H, const QImage& source, Pixels w, Pixels h)
{
    if (w.value <= 0 || h.value <= 0) {
        destination.fill(Qt::transparent);
    } else {
        QPainter painter(&destination);
        copyTileGrid(painter, W, H, source, w, h);
    }
}

// A W x H image with the tile repeated over it: the canvas when it may be drawn over.
QImage tileOver(const QImage& tile, Pixels W, Pixels H, QImage canvas = {})
{
    const QImage::Format format = tiledFormat(tile);
    // isDetached holds only while this is the sole reference to the pixels; drawing into a shared
    // image would first copy it. The default empty canvas fails here too, so a new image is made.
    const bool reusable = canvas.width() == W.value && canvas.height() == H.value
        && canvas.format() == format && canvas.isDetached();
    QImage image = reusable ? std::move(canvas) : QImage(W.value, H.value, format);
    if (tile.isNull()) {
        // A new QImage has uninitialised pixels and a reused canvas still shows its old picture,
        // so this path has to write every pixel itself.
        image.fill(Qt::transparent);
    } else {
        // The tiles cover the whole image, so it needs no clearing first.
        fillWithTiles(image, tile);
    }
    return image;
}

// A tile drawn at a scale, or the tile itself.
QImage scaledTile(const forms::Picture& tile, std::optional<double> factor)
{
    if (!factor) {
        return tile.image();
    }
    const Pixels width = scaledSide(tile.width(), *factor);
    const Pixels height = scaledSide(tile.height(), *factor);
    // A small factor can bring a side down to 0. The null image returned then makes tileOver
    // produce a transparent background.
    if (width.value <= 0 || height.value <= 0) {
        return {};
    }
    return tile.image().scaled(
        width.value, height.value, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

BackgroundTiler::BackgroundTiler(SkinState& state,
    Windows windows,
    ResourcePictureLoader& loader,
    platform::Random& random,
    SkinServices& services)
    : m_state(state)
    , m_windows(windows)
    , m_loader(loader)
    , m_random(random)
    , m_services(services)
{ }

// With only a pattern request pending, the mark goes from None to Patterns, TilingJob stays on the
// patterns word, and the second patterns, backdrop and end stages all follow. With only a tubes
// request the mark stays None and nothing after the tubes stage runs.
void BackgroundTiler::BuildTiledBackgrounds()
{
    Mark mark = Mark::None;
    if (m_state.TubeTilingRequest == kTubesJob) {
        tubesStage();
    }
    // A velour that was tiled ends the call here, and a pattern request pending beside it stays in
    // the state. A velour that was dropped returns false, and the patterns can follow in this same
    // call.
    if (!m_state.VelourTilingRequest.empty() && velourStage(mark)) {
        return;
    }
    if (mark == Mark::None && !m_state.PatternTilingRequest.empty()) {
        patternsStage(mark);
    }
    if (mark != Mark::None && m_state.TilingJob == kPatternsJob) {
        secondPatternsStage();
    }
    if (mark != Mark::None) {
        backdropStage();
    }
    if (mark == Mark::Patterns && m_state.TilingJob == kPatternsJob) {
        endOfSkinStage();
    }
}

void BackgroundTiler::TilePicture(
    QImage& destination, Pixels W, Pixels H, const QImage& source, Pixels w, Pixels h)
{
    paintTiles(destination, W, H, source, w, h);
    endTubesJob();
}

QImage BackgroundTiler::tiledImage(const QImage& tile, Pixels W, Pixels H, QImage canvas)
{
    // The canvas is moved on because a second reference to its pixels would make it count as
    // shared and force a new image.
    QImage image = tileOver(tile, W, H, std::move(canvas));
    endTubesJob();
    return image;
}

void BackgroundTiler::tubesStage()
{
    windows::Form3Skin& skin = m_windows.form3.skin;
    const windows::Form3Backdrop& tiles = m_windows.form3.backdrop;
    m_state.TilingJob = kTubesJob;
    tileInto(skin.ImgMainTubes, tiles.ImgisTubeHor, tableWidth(), tableHeight());
    // The first tileInto has already cleared the word, so it is set again for this tiling; the two
    // after it run with the word empty.
    m_state.TilingJob = kTubesJob;
    tileInto(skin.ImgPlyrzTubesV, tiles.ImgisTubeVert, kCardAreaWidth, kCardAreaHeight);
    m_state.cardAreaTubesName = m_state.verticalTubeName;
    tileInto(skin.ImgPlyrzTubesH, tiles.ImgisTubeHor, kCardAreaWidth, kCardAreaHeight);
    // The scale is rolled before tileInto looks at the tile, so the roll is spent even when the
    // store has no picture.
    tileInto(skin.ImgPlyrzThatch,
        tiles.ImgisNewThatch,
        kCardAreaWidth,
        kCardAreaHeight,
        drawScale(TileScaleDraw::NewThatch));
    m_state.TilingJob.clear();
    m_state.TubeTilingRequest.clear();
}

bool BackgroundTiler::velourStage(Mark& mark)
{
    // A start-up velour that a full skin has overtaken: that skin tiles its own velour.
    if (!m_state.PreChosenColourSet) {
        m_state.VelourTilingRequest.clear();
        return false;
    }
    windows::Form3Skin& skin = m_windows.form3.skin;
    const windows::Form3Backdrop& tiles = m_windows.form3.backdrop;
    m_state.TilingJob = m_state.VelourTilingRequest;
    // The request has to precede the tiling: tileInto keeps the picture the store holds at that
    // moment, and one arriving later would not reach the background.
    m_loader.requestPicture("Velour", m_state.VelourTilingRequest);
    mark = Mark::Velour;
    tileInto(skin.ImgMainVelour, tiles.ImgisVelour, tableWidth(), tableHeight());
    windows::Form1Start& start = m_windows.form1.start;
    start.Image2.setPicture(skin.ImgMainVelour.picture());
    start.Image1.setPicture(skin.ImgMainVelour.picture());
    // Request and job are cleared before the callback, so a call from there back into the tiler
    // does not find this velour again.
    m_state.VelourTilingRequest.clear();
    m_state.TilingJob.clear();
    if (m_ChoisiBtn) {
        m_ChoisiBtn();
    }
    return true;
}

void BackgroundTiler::patternsStage(Mark& mark)
{
    windows::Form3Skin& skin = m_windows.form3.skin;
    const windows::Form3Backdrop& tiles = m_windows.form3.backdrop;
    m_state.TilingJob = kPatternsJob;
    m_state.PatternTilingRequest.clear();
    tileInto(skin.ImgMainVelour, tiles.ImgisVelour, tableWidth(), tableHeight());
    tileInto(skin.ImgPlyrzVelour, tiles.ImgisVelour, kCardAreaWidth, kCardAreaHeight);
    // The card areas' plaid and 4-suits are scaled by a roll, while the table's versions keep the
    // tile's own size. The scale rolls share one random source, so reordering these tilings
    // changes which roll each pattern gets.
    tileInto(skin.ImgPlyrzPlaid,
        tiles.ImgisPlaid,
        kCardAreaWidth,
        kCardAreaHeight,
        drawScale(TileScaleDraw::Plaid));
    tileInto(skin.ImgMainPlaid, tiles.ImgisPlaid, tableWidth(), tableHeight());
    tileInto(skin.ImgPlyrz4Suits,
        tiles.Imgis4Suits,
        kCardAreaWidth,
        kCardAreaHeight,
        drawScale(TileScaleDraw::FourSuits));
    m_state.cardAreaSuitsColourSet = std::string(colourSetWord(m_state.CurrentColourSet));
    tileInto(skin.ImgMainSuits, tiles.Imgis4Suits, tableWidth(), tableHeight());
    tileInto(skin.ImgMainNeon,
        tiles.ImgisStarNeon,
        tableWidth(),
        tableHeight(),
        drawScale(TileScaleDraw::StarNeon));
    mark = Mark::Patterns;
}

void BackgroundTiler::secondPatternsStage()
{
    windows::Form3Skin& skin = m_windows.form3.skin;
    const windows::Form3Backdrop& tiles = m_windows.form3.backdrop;
    tileInto(skin.ImgMainThatch,
        tiles.ImgisThatch,
        tableWidth(),
        tableHeight(),
        drawScale(TileScaleDraw::Thatch));
    tileInto(skin.ImgPlyrzTessel, tiles.ImgisTessel, kCardAreaWidth, kCardAreaHeight);
    tileInto(skin.ImgMainTessel, tiles.ImgisTessel, tableWidth(), tableHeight());
    // The casino pattern covers the table picture at the size it has now.
    const forms::Image& table = m_windows.form1.table.ImgBckPic;
    // The size is read now although the pixels are made later; moving or resizing the table
    // picture afterwards does not change this background.
    tileInto(
        skin.ImgMainCasino, tiles.ImgisCasino, table.width().pixels(), table.height().pixels());
    tileInto(skin.ImgMainShell, tiles.ImgisShellFan, tableWidth(), tableHeight());
    m_windows.form1.bringToFront();
    // Raised after the game window, so that a visible Form2 ends up above it.
    if (m_windows.form2.loaded() && m_windows.form2.visible()) {
        m_windows.form2.bringToFront();
    }
}

void BackgroundTiler::backdropStage()
{
    windows::Form3& backdrop = m_windows.form3;
    if (m_state.TilingJob == kPatternsJob && !m_services.SplashBackdropFlag().empty()
        && backdrop.loaded()) {
        m_services.Montretoi();
        forms::PictureBox& patternBox = backdrop.backdrop.PixSoorce;
        // The pattern can be partly or wholly transparent, so the earlier drawing is removed
        // before it is drawn.
        backdrop.surface().clear();
        patternBox.setLeft(kPatternBoxAside);
        patternBox.setVisible(false);
        const forms::PicturePtr& tile = patternBox.picture();
        // This paints immediately, unlike tileInto. A pattern box without a picture gives a null
        // tile and so a transparent image.
        const QImage pattern = tiledImage(
            tile ? tile->image() : QImage(), backdrop.width().pixels(), backdrop.height().pixels());
        backdrop.surface().drawPicture(
            *forms::Picture::fromImage(pattern), forms::Point {Pixels {0}, Pixels {0}});
        if (m_services.BackdropOn() == "ON") {
            backdrop.show();
        }
    }
    // Comes after the backdrop is shown, so that the game window is the last one raised.
    if (m_windows.form1.loaded()) {
        m_windows.form1.bringToFront();
    }
}

void BackgroundTiler::endOfSkinStage()
{
    m_state.TilingJob.clear();
    if (m_services.StartupState() == "PrepareCrib"
        || m_state.SkinChangePending == "ChangeSetColor") {
        // Set before the callback because ButtonGlow::ChoisiBtn reads this flag to decide whether
        // start-up or the skin change can be finished. Outside those two situations the skin ends
        // without flag or callback.
        m_state.TilingDoneFlag = "TilingDone";
        if (m_ChoisiBtn) {
            m_ChoisiBtn();
        }
    }
}

void BackgroundTiler::tileInto(forms::Image& background,
    const forms::Image& tile,
    Pixels W,
    Pixels H,
    std::optional<double> factor)
{
    // Done before the picture test, so a store without a picture ends the tubes job as well.
    endTubesJob();
    const forms::PicturePtr& picture = tile.picture();
    if (!picture) {
        return;
    }
    // Tiled when first shown, and the tile decoded and scaled then too: a skin's many
    // backgrounds are ready at once, and only those that show take time and the memory of a
    // table.
    const bool blank = factor
        && (scaledSide(picture->width(), *factor).value <= 0
            || scaledSide(picture->height(), *factor).value <= 0);
    const QImage::Format format =
        blank || !picture->opaque() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    // The lambda holds its own reference to the tile and the factor already rolled. The store may
    // receive another tile, or the tiler may be gone, before the background is first shown.
    background.setPicture(forms::Picture::deferred(QSize(W.value, H.value),
        format,
        [picture, factor, W, H] { return tileOver(scaledTile(*picture, factor), W, H); }));
}

void BackgroundTiler::endTubesJob()
{
    // Only the tubes word is cleared; clearing the patterns word here would stop the later stages
    // of a skin.
    if (m_state.TilingJob == kTubesJob) {
        m_state.TilingJob.clear();
    }
}

std::optional<double> BackgroundTiler::drawScale(TileScaleDraw draw)
{
    // An empty factor is a valid result and means the tile keeps its own size.
    return tileScaleFactor(draw, m_random.roll(tileScaleFaces(draw)));
}

Pixels BackgroundTiler::tableWidth() const
{
    // 984 x 728 or 760 x 560 pixels, the same sizes drawTable in Backgrounds gives FrameBoxes, so
    // the two places must change together. Deferred backgrounds keep the size of the layout they
    // were queued under.
    return Pixels {m_services.LargeLayout() ? 984 : 760};
}

Pixels BackgroundTiler::tableHeight() const
{
    return Pixels {m_services.LargeLayout() ? 728 : 560};
}

} // namespace corvandel::pictures
