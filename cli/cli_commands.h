// The commands of ombrix-cli. Each returns the process exit status.
#pragma once

#include "cli/cli_host.h"
#include "cli/cli_options.h"

enum ExitStatus { kExitSuccess = 0, kExitFailure = 1, kExitUsage = 2 };

// "ombrix-cli: ERROR" and the pointer to --help on stderr; the usage exit status.
int UsageError(CliHost& host, const std::string& error);

int RunInfo(const CliOptions& options, CliHost& host);
int RunConvert(const CliOptions& options, CliHost& host);
int RunDepth(const CliOptions& options, CliHost& host);
int RunResize(const CliOptions& options, CliHost& host);
int RunRetouch(const CliOptions& options, CliHost& host);
int RunSheet(const CliOptions& options, CliHost& host);
