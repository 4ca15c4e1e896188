// A 2 000-character rich text (colour and link tags every few words, box width
// 400) beside the plain text picture of the same characters in the same box.
#include <benchmark/benchmark.h>
#include <string>

#include "RichText.h"
#include "kite/base/Object.h"
#include "kite/render/TextPicture.h"

namespace {

// The marked-up text and its characters without tags, each 2 000 characters.
void texts(std::string* marked, std::string* plain) {
    const char* words[] = {"alpha ", "beta ", "gamma ", "delta ", "epsilon "};
    size_t chars = 0;
    for (int i = 0; chars < 2000; ++i) {
        std::string word = words[i % 5];
        if (chars + word.size() > 2000) word.resize(2000 - chars);
        chars += word.size();
        *plain += word;
        if (i % 6 == 1) *marked += "[color=FF8000]" + word + "[/color]";
        else if (i % 6 == 4) *marked += "[link=00FF00:" + std::to_string(10 + i % 90) + "]" + word + "[/link]";
        else *marked += word;
    }
}

void BM_RichText2000(benchmark::State& state) {
    std::string marked, plain;
    texts(&marked, &plain);
    for (auto _ : state) {
        kite::RefPtr<RichText> label = RichText::create(marked.c_str(), 24, kite::Size(400, 0), 0, 0);
        benchmark::DoNotOptimize(label->texture());
        kite::AutoreleasePool::drain();
    }
}
BENCHMARK(BM_RichText2000)->Unit(benchmark::kMillisecond);

void BM_PlainTextPicture2000(benchmark::State& state) {
    std::string marked, plain;
    texts(&marked, &plain);
    for (auto _ : state) {
        kite::Image picture = kite::TextPicture::render(plain, "Helvetica", 24, kite::Size(400, 0),
                                                        kite::TextHAlign::Left, kite::TextVAlign::Top);
        benchmark::DoNotOptimize(picture.bytes());
    }
}
BENCHMARK(BM_PlainTextPicture2000)->Unit(benchmark::kMillisecond);

}  // namespace
