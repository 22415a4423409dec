/*
 * Reads SVG text into a librsvg handle and has cairo draw it straight into the pixels of an SDL
 * surface. The constructor settles the natural size and lets only positive, finite ones through,
 * since Render divides by it. Cairo leaves premultiplied colours behind, so Render ends by turning
 * them back to straight alpha in place.
 */
#include "Desktop/Paint/VectorPicture.h"

#include "Desktop/Paint/SvgShapes.h"

#include <librsvg/rsvg.h>

namespace Korvane::Desktop {
namespace {

using Cairo = Owned<cairo_t, cairo_destroy>;
using CairoSurface = Owned<cairo_surface_t, cairo_surface_destroy>;

/// The first line of the reason in the error, which it frees.
std::string TakeReason(GError* error) {
    std::string reason = error ? error->message : "no reason given";
    g_clear_error(&error);
    return reason.substr(0, reason.find('\n'));
}

Size MeasureOf(RsvgHandle* handle) {
    gboolean hasBox = false;
    RsvgRectangle box{};
    rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasBox, &box);
    if (hasBox)
        return {static_cast<float>(box.width), static_cast<float>(box.height)};
    // Both stay zero when the size cannot be told in pixels, and the constructor then refuses the
    // picture.
    double width = 0;
    double height = 0;
    rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

/// Cairo keeps each colour multiplied by its alpha.
void Unpremultiply(SDL_Surface& surface) {
    for (int row = 0; row < surface.h; ++row) {
        auto* pixel = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + row * surface.pitch);
        for (const Uint32* end = pixel + surface.w; pixel != end; ++pixel) {
            const Uint32 alpha = *pixel >> 24;
            // Clear pixels would divide by zero, and opaque ones are already right.
            if (alpha == 0 || alpha == 255)
                continue;
            const auto channel = [&](int shift) {
                // Rounds to the nearest: 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128.
                // Cairo's channels do not exceed their alpha, so the result fits in eight bits.
                return ((*pixel >> shift & 0xFF) * 255 + alpha / 2) / alpha << shift;
            };
            *pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
        }
    }
}

} // namespace

void VectorPicture::Release(RsvgHandle* handle) {
    g_object_unref(handle);
}

VectorPicture::VectorPicture(std::string_view text) {
    const std::string shapes = KeepShapes(text);
    GError* error = nullptr;
    Handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(shapes.data()), shapes.size(), &error));
    if (!Handle)
        throw HostError("it cannot be read: " + TakeReason(error));
    NaturalSize = MeasureOf(Handle.get());
    // Put as a negation so that NaN fails too. The product also catches sides whose area
    // overflows.
    if (!(NaturalSize.Width > 0 && NaturalSize.Height > 0 && std::isfinite(NaturalSize.Width * NaturalSize.Height)))
        throw HostError("it has no size: it needs a viewBox");
}

Surface VectorPicture::Render(int width, int height) const {
    // At its own shape the picture is scaled alike both ways, and the last row of pixels takes in what is left over.
    const Size scale{static_cast<float>(width) / NaturalSize.Width,
                     height > 0 ? static_cast<float>(height) / NaturalSize.Height
                                : static_cast<float>(width) / NaturalSize.Width};
    // A 40 by 30 picture at width 50 is scaled by 1.25 to a height of 37.5 and gets 38 rows.
    if (height <= 0)
        height = std::max(static_cast<int>(std::ceil(NaturalSize.Height * scale.Height)), 1);
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface)
        FailWithSdlError("cannot draw a picture");
    // Cairo borrows the pixels, so the canvas is declared after the surface and goes before it.
    // Both formats are native 32-bit words with alpha on top.
    const CairoSurface canvas(cairo_image_surface_create_for_data(static_cast<unsigned char*>(surface->pixels),
                                                                  CAIRO_FORMAT_ARGB32, width, height, surface->pitch));
    if (cairo_surface_status(canvas.get()) != CAIRO_STATUS_SUCCESS)
        throw HostError("cannot draw a picture: " +
                        std::string(cairo_status_to_string(cairo_surface_status(canvas.get()))));
    const Cairo pen(cairo_create(canvas.get()));
    // The whole viewBox is laid over the area so scaled, so the picture fills it whatever its own shape.
    cairo_scale(pen.get(), scale.Width, scale.Height);
    const RsvgRectangle viewport{0, 0, NaturalSize.Width, NaturalSize.Height};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(Handle.get(), pen.get(), &viewport, &error))
        throw HostError("cannot draw a picture: " + TakeReason(error));
    // Cairo must have finished writing before the pixels are read directly.
    cairo_surface_flush(canvas.get());
    Unpremultiply(*surface);
    return surface;
}

} // namespace Korvane::Desktop
