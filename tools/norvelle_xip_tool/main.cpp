// norvelle_xip_tool APP INIT OUTPUT: builds the execute-in-place download image.
#include <array>
#include <cstdio>
#include <memory>
#include <new>

#include "console.h"
#include "input_file.h"
#include "output_file.h"
#include "xip_args.h"
#include "xip_image.h"
#include "xip_messages.h"

namespace {

// Builds the download image from two inputs: the init file is read whole into a fixed array, while
// write_image streams the application through a 256 KiB heap buffer. The application is opened
// first, but a failure there is reported only after the init file has been opened, checked and
// read. The output is opened only once both inputs are usable. Each failure prints a text, waits
// for a key and returns -1, or -3 when the buffer cannot be allocated.
constexpr std::size_t kBufferSize = 256 * 1024;

// Reports a failure, waits for a key and gives the status the tool ends with.
int fail(int status, const char *format, const char *path) {
    // The format must hold exactly one %s, as path is the only argument passed.
    std::printf(format, path);
    nw::tools::wait_for_key();
    return status;
}

}  // namespace

int main(int argc, char **argv) {
    using nw::tools::StreamResult;
    std::printf(nw::xip::kTexts.argument_count, argc - 1);
    const auto args = nw::xip::parse_args(argc, argv);
    if (!args) {
        std::fputs(nw::xip::kTexts.usage, stdout);
        nw::tools::wait_for_key();
        return -1;
    }

    nw::tools::InputFile app;
    const bool app_opened = app.open(args->app);

    const std::unique_ptr<std::uint8_t[]> buffer(new (std::nothrow) std::uint8_t[kBufferSize]);
    if (!buffer) {
        std::fputs(nw::xip::kAllocationFailed, stdout);
        nw::tools::wait_for_key();
        return -3;
    }

    nw::tools::InputFile init_file;
    if (!init_file.open(args->init)) {
        return fail(-1, nw::xip::kCannotOpen, args->init);
    }
    // This check must precede the read: first() on a span of kInitAreaSize bytes is undefined for
    // a larger count.
    if (init_file.length() > nw::xip::kInitAreaSize) {
        std::printf(nw::xip::kInitTooLarge, args->init,
                    static_cast<unsigned long long>(init_file.length()),
                    static_cast<unsigned>(nw::xip::kInitAreaSize));
        nw::tools::wait_for_key();
        return -1;
    }
    std::array<std::uint8_t, nw::xip::kInitAreaSize> init{};
    const std::size_t init_read =
        init_file.read(std::span(init).first(static_cast<std::size_t>(init_file.length())));
    if (init_file.failed()) {
        return fail(-1, nw::xip::kCannotRead, args->init);
    }
    if (!app_opened) {
        return fail(-1, nw::xip::kCannotOpen, args->app);
    }

    nw::tools::OutputFile out;
    if (!out.open(args->output)) {
        return fail(-1, nw::xip::kCannotOpen, args->output);
    }
    // Only the init_read bytes actually delivered are passed on, so write_image fills the rest of
    // the area with 0xFF.
    const StreamResult result =
        nw::xip::write_image(std::span(init).first(init_read), app.length(), app,
                             std::span(buffer.get(), kBufferSize), out);
    if (result == StreamResult::read_error) {
        return fail(-1, nw::xip::kCannotRead, args->app);
    }
    // The short circuit keeps commit() from running after a write error.
    if (result == StreamResult::write_error || !out.commit()) {
        return fail(-1, nw::xip::kCannotWrite, args->output);
    }
    std::fputs(nw::xip::kSuccess, stdout);
    return 0;
}
