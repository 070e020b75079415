// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/GeneratorRandom.h"

namespace corvandel::platform {
namespace {

std::uint64_t entropySeed()
{
    std::random_device device;
    return (std::uint64_t(device()) << 32) ^ device();
}

} // namespace

GeneratorRandom::GeneratorRandom()
    : m_engine(entropySeed())
{ }

GeneratorRandom::GeneratorRandom(std::uint64_t seed)
    : m_engine(seed)
{ }

double GeneratorRandom::u()
{
    // The top 53 bits make a double that is never 1.
    return double(m_engine() >> 11) * 0x1.0p-53;
}

} // namespace corvandel::platform
