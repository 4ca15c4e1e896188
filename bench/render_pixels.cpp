// Pixel work of the headless renderer, each beside the plain memory operation of
// the same bytes: reading back a 640 x 960 render texture and a full-screen
// sprite drawn into it with normal blending (both against one memcpy of the
// screen's bytes), and a 200-character text picture (against memset of its size).
#include <benchmark/benchmark.h>
#include <cstring>
#include <string>
#include <vector>

#include "kite/base/Object.h"
#include "kite/base/Singletons.h"
#include "kite/render/Image.h"
#include "kite/render/RenderTexture.h"
#include "kite/render/Sprite.h"
#include "kite/render/TextPicture.h"
#include "kite/render/Texture.h"
#include "kite/scene/RenderContext.h"

namespace {

constexpr int kW = 640, kH = 960;
// 640 x 960 x 4 = 2 457 600 bytes; the cast comes first so that the product is worked out in
// size_t.
constexpr size_t kScreenBytes = size_t(kW) * kH * 4;

// The texture is made and cleared once, outside the timing. Each pass receives a new Image and
// destroys it, so that cost is part of the figure.
void BM_ReadPixels(benchmark::State& state) {
    kite::RefPtr<kite::RenderTexture> rt(kite::RenderTexture::create(kW, kH));
    rt->clear(0.2f, 0.4f, 0.6f, 0.8f);
    for (auto _ : state) {
        kite::Image back = rt->readPixels();
        benchmark::DoNotOptimize(back.bytes());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kScreenBytes));
    // Texture first, then the pool, then the singletons: what this benchmark holds is let go
    // before the shared state is reset.
    rt.reset();
    kite::AutoreleasePool::drain();
    kite::Singletons::resetAll();
}
BENCHMARK(BM_ReadPixels);

void BM_FullScreenSprite(benchmark::State& state) {
    std::vector<unsigned char> rgba(kScreenBytes);
    // Keeps the low byte of i x 31, so i = 9 gives 279 - 256 = 23. The alpha bytes vary as well
    // (93 at i = 3, 217 at i = 7), so the blending meets many different alphas.
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<unsigned char>(i * 31);
    kite::RefPtr<kite::RenderTexture> rt(kite::RenderTexture::create(kW, kH));
    kite::RefPtr<kite::Sprite> sprite(kite::Sprite::createWithTexture(
        kite::Texture::createWithRgba(rgba.data(), rgba.size(), kW, kH, kite::Size(kW, kH))));
    sprite->setPosition(kW / 2.0f, kH / 2.0f);  // normal blending by default
    for (auto _ : state) {
        // The visit has to stand between begin and end for the sprite to be drawn into this
        // texture; the context is fetched anew in each pass, after begin.
        rt->begin();
        sprite->visit(kite::RenderContext::current());
        rt->end();
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kScreenBytes));
    sprite.reset();
    rt.reset();
    kite::AutoreleasePool::drain();
    kite::Singletons::resetAll();
}
BENCHMARK(BM_FullScreenSprite);

void BM_ScreenMemcpy(benchmark::State& state) {
    // Both vectors are filled on construction, so their memory has been written before the timing
    // starts.
    std::vector<unsigned char> from(kScreenBytes, 7), to(kScreenBytes);
    benchmark::DoNotOptimize(from.data());
    benchmark::DoNotOptimize(to.data());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), kScreenBytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kScreenBytes));
}
BENCHMARK(BM_ScreenMemcpy);

// A hundred steps of two characters, the second a three-byte one, make 200 characters in 400
// bytes. Every tenth step has a space in place of the A, so a space comes once in 20 characters.
const std::string kText = [] {
    std::string s;
    for (int i = 0; i < 100; ++i) s += (i % 10 == 9) ? " \xE4\xB8\xAD" : "A\xE4\xB8\xAD";  // 200 characters
    return s;
}();

void BM_TextPicture(benchmark::State& state) {
    size_t bytes = 0;
    for (auto _ : state) {
        // The width is fixed at 640 and the height given as 0, so the height comes from the
        // wrapped lines.
        kite::Image picture = kite::TextPicture::render(kText, "Helvetica", 24, kite::Size(640, 0),
                                                        kite::TextHAlign::Left);
        // Kept for the counter, which can be set beside the memset benchmark's to check that both
        // handle the same size.
        bytes = picture.data().size();
        benchmark::DoNotOptimize(picture.bytes());
    }
    state.counters["bytes"] = double(bytes);
    kite::Singletons::resetAll();
}
BENCHMARK(BM_TextPicture);

// Renders the text once, untimed, to learn the size, so the baseline follows any change to kText
// or the font size there.
void BM_TextPictureMemset(benchmark::State& state) {
    // The same picture's size: 640 x (the wrapped lines x 24) x 4 bytes.
    const size_t bytes = kite::TextPicture::render(kText, "Helvetica", 24, kite::Size(640, 0),
                                                   kite::TextHAlign::Left).data().size();
    for (auto _ : state) {
        // A new buffer in each pass, as the renderer also returns a new picture each time; the
        // allocation and the vector's zero fill are timed with the memset.
        std::vector<unsigned char> picture(bytes);
        std::memset(picture.data(), 255, bytes);
        benchmark::DoNotOptimize(picture.data());
    }
    state.counters["bytes"] = double(bytes);
    kite::Singletons::resetAll();
}
BENCHMARK(BM_TextPictureMemset);

}  // namespace
