// Loading a picture that is to be written out again and writing it, for convert and depth:
// partial decodes are held back, and OUT is only ever replaced by a complete file.
#pragma once

#include <optional>
#include <string>

#include "cli/cli_host.h"
#include "cli/cli_options.h"
#include "image/dib_image.h"

// The format OUT is written in: --format, else the one the extension table gives for OUT's
// name. Empty when neither says.
std::optional<FormatCode> OutputFormat(const CliOptions& options, const std::string& outPath);

// LoadFile into `image`. False (the reason on stderr) when nothing was loaded, or when the
// picture is only partly decoded (the reader failed but left rows, or went on past damaged
// data) and `keepPartial` is off.
bool LoadForWriting(DIBImage& image, const std::string& path, bool keepPartial, CliHost& host);

// A change made to the loaded picture before it is saved; false stops (after a message).
using PictureChange = bool (*)(DIBImage& image, const CliOptions& options, CliHost& host);

// What the command line can only be checked against once the run's settings are read (names
// of their tables): the usage error, or "".
using SettingsCheck = std::string (*)(const CliOptions& options);

// IN (files[0]) to OUT (files[1]) with the run's settings: `quantizeOnLoad` says whether the
// palette options act while reading. Returns the exit status.
int TransferPicture(const CliOptions& options, CliHost& host, bool quantizeOnLoad,
                    PictureChange change, SettingsCheck check = nullptr);
