#pragma once

#include <QtGlobal>

namespace orvanta {

/// Names one call of an operation; no two calls of a run share a token.
enum class CallToken : quint64 { None };

} // namespace orvanta
