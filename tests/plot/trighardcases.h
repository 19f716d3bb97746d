// SPDX-License-Identifier: GPL-3.0-or-later
// Written by tools/trig-tables hardcases (mpmath, continued fractions of 2/pi);
// do not edit. For every binade [2^e, 2^(e+1)), e = 0 ... 62, the extended value
// and the double closest to a multiple of pi/2, with sin and cos as hi + lo to
// 128 bits. The closest of all lies 2^-68.21 from its multiple.
#pragma once

#include <array>

namespace plot::trighardcases {

struct HardCase {
    long double x;
    long double sinHi, sinLo;
    long double cosHi, cosLo;
};

inline constexpr std::array<HardCase, 126> kHardCases{{
    // extended, 2^0, 2^-65.11 from a multiple of pi/2
    {0xc90fdaa22168c235p-63L, 0x8000000000000000p-63L, -0xdb39b8b315341a84p-195L,
     -0xece675d1fc8f8cbbp-129L, -0xb7ed8fbbacc19c60p-194L},
    // double, 2^0, 2^-53.86 from a multiple of pi/2
    {0xc90fdaa22168c000p-63L, 0x8000000000000000p-63L, -0x9bbe742c52ea3f9dp-172L,
     0x8d313198a2e03707p-117L, 0xd129024e08833f50p-183L},
    // extended, 2^1, 2^-64.11 from a multiple of pi/2
    {0xc90fdaa22168c235p-62L, -0xece675d1fc8f8cbbp-128L, -0xb7ed8fbbacc19c60p-193L,
     -0x8000000000000000p-63L, 0xdb39b8b315341a84p-193L},
    // double, 2^1, 2^-52.86 from a multiple of pi/2
    {0xc90fdaa22168c000p-62L, 0x8d313198a2e03707p-116L, 0xd129024e086dc5dbp-182L,
     -0x8000000000000000p-63L, 0x9bbe742c52ea3f9dp-170L},
    // extended, 2^2, 2^-65.67 from a multiple of pi/2
    {0xfb53d14aa9c2f2c2p-61L, 0x8000000000000000p-63L, -0xc941415b37513336p-196L,
     -0xa0804d19eecdbfa9p-129L, 0xd0b862ab406fe441p-195L},
    // double, 2^2, 2^-52.27 from a multiple of pi/2
    {0x96cbe3f9990e9000p-61L, -0x8000000000000000p-63L, 0xaf3642b1dd478791p-169L,
     -0xd3c9ca64f450528bp-116L, 0xc6427c8af39106dbp-182L},
    // extended, 2^3, 2^-64.67 from a multiple of pi/2
    {0xfb53d14aa9c2f2c2p-60L, -0xa0804d19eecdbfa9p-128L, 0xd0b862ab406fe441p-194L,
     -0x8000000000000000p-63L, 0xc941415b37513336p-194L},
    // double, 2^3, 2^-51.27 from a multiple of pi/2
    {0x96cbe3f9990e9000p-60L, 0xd3c9ca64f450528bp-115L, -0xc6427c8af4b2ee86p-181L,
     -0x8000000000000000p-63L, 0xaf3642b1dd478791p-167L},
    // extended, 2^4, 2^-63.67 from a multiple of pi/2
    {0xfb53d14aa9c2f2c2p-59L, 0xa0804d19eecdbfa9p-127L, -0xd0b862ab406fe441p-193L,
     0x8000000000000000p-63L, -0xc941415b37513336p-192L},
    // double, 2^4, 2^-50.54 from a multiple of pi/2
    {0xeec2d3a087ac6800p-59L, -0x8000000000000000p-63L, 0xf3d798f5ed0d394ap-166L,
     0xb0ab2a357d2b7d4fp-114L, -0xe182caf2af946525p-181L},
    // extended, 2^5, 2^-64.18 from a multiple of pi/2
    {0xe87a54cb76a1208dp-58L, 0x8000000000000000p-63L, -0xc65ca9200b745367p-193L,
     0xe1587c533fa05476p-128L, -0x9555c61ff7fb99dep-194L},
    // double, 2^5, 2^-60.49 from a multiple of pi/2
    {0xb6365e22ee46f000p-58L, 0x8000000000000000p-63L, -0x825ff13f80f184e4p-185L,
     -0xb6b0dac64ce2178ap-124L, 0xd2a16b7bd6e114d0p-190L},
    // extended, 2^6, 2^-65.42 from a multiple of pi/2
    {0xb3121eb865c14cf7p-57L, 0x8000000000000000p-63L, -0x8ef8d24fbe31b15cp-195L,
     -0xbf503bc13bf655b7p-129L, -0xf3e500c9771bd15cp-194L},
    // double, 2^6, 2^-59.49 from a multiple of pi/2
    {0xb6365e22ee46f000p-57L, -0xb6b0dac64ce2178ap-123L, 0xd2a16b7bd6e1158ap-189L,
     -0x8000000000000000p-63L, 0x825ff13f80f184e4p-183L},
    // extended, 2^7, 2^-64.42 from a multiple of pi/2
    {0xb3121eb865c14cf7p-56L, -0xbf503bc13bf655b7p-128L, -0xf3e500c9771bd15cp-193L,
     -0x8000000000000000p-63L, 0x8ef8d24fbe31b15cp-193L},
    // double, 2^7, 2^-58.49 from a multiple of pi/2
    {0xb6365e22ee46f000p-56L, 0xb6b0dac64ce2178ap-122L, -0xd2a16b7bd6e11873p-188L,
     0x8000000000000000p-63L, -0x825ff13f80f184e4p-181L},
    // extended, 2^8, 2^-63.42 from a multiple of pi/2
    {0xb3121eb865c14cf7p-55L, 0xbf503bc13bf655b7p-127L, 0xf3e500c9771bd15cp-192L,
     0x8000000000000000p-63L, -0x8ef8d24fbe31b15cp-191L},
    // double, 2^8, 2^-57.49 from a multiple of pi/2
    {0xb6365e22ee46f000p-55L, 0xb6b0dac64ce2178ap-121L, -0xd2a16b7bd6e12414p-187L,
     0x8000000000000000p-63L, -0x825ff13f80f184e4p-179L},
    // extended, 2^9, 2^-67.21 from a multiple of pi/2
    {0x8cfa9dccae6cf42cp-54L, -0x8000000000000000p-63L, 0xbe5536838dd7d4bbp-199L,
     0xdcbce5e4b5396af8p-131L, -0x8edb7e85e3edabb8p-197L},
    // double, 2^9, 2^-56.49 from a multiple of pi/2
    {0xb6365e22ee46f000p-54L, 0xb6b0dac64ce2178ap-120L, -0xd2a16b7bd6e15299p-186L,
     0x8000000000000000p-63L, -0x825ff13f80f184e4p-177L},
    // extended, 2^10, 2^-66.21 from a multiple of pi/2
    {0x8cfa9dccae6cf42cp-53L, -0xdcbce5e4b5396af8p-130L, 0x8edb7e85e3edabb8p-196L,
     -0x8000000000000000p-63L, 0xbe5536838dd7d4bbp-197L},
    // double, 2^10, 2^-55.49 from a multiple of pi/2
    {0xb6365e22ee46f000p-53L, 0xb6b0dac64ce2178ap-119L, -0xd2a16b7bd6e20caep-185L,
     0x8000000000000000p-63L, -0x825ff13f80f184e4p-175L},
    // extended, 2^11, 2^-65.21 from a multiple of pi/2
    {0x8cfa9dccae6cf42cp-52L, 0xdcbce5e4b5396af8p-129L, -0x8edb7e85e3edabb8p-195L,
     0x8000000000000000p-63L, -0xbe5536838dd7d4bbp-195L},
    // double, 2^11, 2^-54.49 from a multiple of pi/2
    {0xb6365e22ee46f000p-52L, 0xb6b0dac64ce2178ap-118L, -0xd2a16b7bd6e4f500p-184L,
     0x8000000000000000p-63L, -0x825ff13f80f184e4p-173L},
    // extended, 2^12, 2^-64.21 from a multiple of pi/2
    {0x8cfa9dccae6cf42cp-51L, 0xdcbce5e4b5396af8p-128L, -0x8edb7e85e3edabb8p-194L,
     0x8000000000000000p-63L, -0xbe5536838dd7d4bbp-193L},
    // double, 2^12, 2^-53.49 from a multiple of pi/2
    {0xb6365e22ee46f000p-51L, 0xb6b0dac64ce2178ap-117L, -0xd2a16b7bd6f09649p-183L,
     0x8000000000000000p-63L, -0x825ff13f80f184e4p-171L},
    // extended, 2^13, 2^-63.21 from a multiple of pi/2
    {0x8cfa9dccae6cf42cp-50L, 0xdcbce5e4b5396af8p-127L, -0x8edb7e85e3edabb9p-193L,
     0x8000000000000000p-63L, -0xbe5536838dd7d4bbp-191L},
    // double, 2^13, 2^-52.49 from a multiple of pi/2
    {0xb6365e22ee46f000p-50L, 0xb6b0dac64ce2178ap-116L, -0xd2a16b7bd71f1b6cp-182L,
     0x8000000000000000p-63L, -0x825ff13f80f184e4p-169L},
    // extended, 2^14, 2^-62.21 from a multiple of pi/2
    {0x8cfa9dccae6cf42cp-49L, 0xdcbce5e4b5396af8p-126L, -0x8edb7e85e3edabbep-192L,
     0x8000000000000000p-63L, -0xbe5536838dd7d4bbp-189L},
    // double, 2^14, 2^-52.29 from a multiple of pi/2
    {0xb1af1eba5f7e5000p-49L, -0x8000000000000000p-63L, 0xaa14c45d23e64881p-169L,
     -0xd0aa0bf203a4283bp-116L, -0xe734adba85a5ee64p-182L},
    // extended, 2^15, 2^-64.61 from a multiple of pi/2
    {0xf689068ea8831991p-48L, -0x8000000000000000p-63L, 0xda9b27b940005f3fp-194L,
     0xa746e61d1b0260f1p-128L, 0xad0ae6357b88f28cp-193L},
    // double, 2^15, 2^-52.71 from a multiple of pi/2
    {0xb3f2be6ea6e2a000p-48L, -0x8000000000000000p-63L, 0xbfe0b4f0a4ae4361p-170L,
     0x9cb7a99a962006d8p-116L, 0xb9c43da6e60a2a85p-181L},
    // extended, 2^16, 2^-63.61 from a multiple of pi/2
    {0xf689068ea8831991p-47L, -0xa746e61d1b0260f1p-127L, -0xad0ae6357b88f28bp-192L,
     -0x8000000000000000p-63L, 0xda9b27b940005f3fp-192L},
    // double, 2^16, 2^-51.97 from a multiple of pi/2
    {0xb2d0ee9483307800p-47L, 0x8000000000000000p-63L, -0x84a70fcde36f787ap-168L,
     0x824e3724b89424cfp-115L, 0xb5c1c04e7e2a536bp-183L},
    // extended, 2^17, 2^-66.08 from a multiple of pi/2
    {0xb0171b0e337b83eap-46L, 0x8000000000000000p-63L, -0xe3abc596f7eed4b6p-197L,
     -0xf16b9a379a513391p-130L, -0xafe18932b4441ad3p-196L},
    // double, 2^17, 2^-51.49 from a multiple of pi/2
    {0xdfcd9e302ce92000p-46L, 0x8000000000000000p-63L, -0x81bfea89a04331b0p-167L,
     0xb640997c26184632p-115L, -0xbdc6baff4e95b2d6p-182L},
    // extended, 2^18, 2^-65.08 from a multiple of pi/2
    {0xb0171b0e337b83eap-45L, -0xf16b9a379a513391p-129L, -0xafe18932b4441ad3p-195L,
     -0x8000000000000000p-63L, 0xe3abc596f7eed4b6p-195L},
    // double, 2^18, 2^-54.33 from a multiple of pi/2
    {0x9ce37eb3c02d3800p-45L, -0x8000000000000000p-63L, 0xa3020673a3996cadp-173L,
     -0xcc477f0c7fc1faccp-118L, -0xb6509cca35bd3eeep-183L},
    // extended, 2^19, 2^-64.08 from a multiple of pi/2
    {0xb0171b0e337b83eap-44L, 0xf16b9a379a513391p-128L, 0xafe18932b4441ad3p-194L,
     0x8000000000000000p-63L, -0xe3abc596f7eed4b6p-193L},
    // double, 2^19, 2^-53.33 from a multiple of pi/2
    {0x9ce37eb3c02d3800p-44L, 0xcc477f0c7fc1faccp-117L, 0xb6509cca35b51dbcp-182L,
     -0x8000000000000000p-63L, 0xa3020673a3996cadp-171L},
    // extended, 2^20, 2^-63.08 from a multiple of pi/2
    {0xb0171b0e337b83eap-43L, 0xf16b9a379a513391p-127L, 0xafe18932b4441ad1p-193L,
     0x8000000000000000p-63L, -0xe3abc596f7eed4b6p-191L},
    // double, 2^20, 2^-54.14 from a multiple of pi/2
    {0xcf5b8a479aa6b000p-43L, 0x8000000000000000p-63L, -0xd2df4a005aaf296cp-173L,
     -0xe857d196323650c5p-118L, -0xfa3b751090a8b8efp-185L},
    // extended, 2^21, 2^-65.86 from a multiple of pi/2
    {0xc84d32b0ce81b9f1p-42L, 0x8000000000000000p-63L, -0x9c76934e53594284p-196L,
     0x8d848e89dbd171a1p-129L, 0xd5394c3618a66f8ep-196L},
    // double, 2^21, 2^-53.14 from a multiple of pi/2
    {0xcf5b8a479aa6b000p-42L, -0xe857d196323650c5p-117L, -0xfa3b75109078e043p-184L,
     -0x8000000000000000p-63L, 0xd2df4a005aaf296cp-171L},
    // extended, 2^22, 2^-64.86 from a multiple of pi/2
    {0xc84d32b0ce81b9f1p-41L, 0x8d848e89dbd171a1p-128L, 0xd5394c3618a66f8ep-195L,
     -0x8000000000000000p-63L, 0x9c76934e53594284p-194L},
    // double, 2^22, 2^-52.14 from a multiple of pi/2
    {0xcf5b8a479aa6b000p-41L, 0xe857d196323650c5p-116L, 0xfa3b75108fb97d91p-183L,
     0x8000000000000000p-63L, -0xd2df4a005aaf296cp-169L},
    // extended, 2^23, 2^-63.92 from a multiple of pi/2
    {0xac3cc9666150bbf2p-40L, -0x8000000000000000p-63L, 0x8efa6c827c7a2c29p-192L,
     0x87482f5035741e58p-127L, 0xaff6064f3582d87fp-192L},
    // double, 2^23, 2^-59.03 from a multiple of pi/2
    {0xdca8f8ab975d2800p-40L, -0x8000000000000000p-63L, 0xf56be408be928f29p-183L,
     -0xfaa7a913d2741fe0p-123L, 0xd8c9a2d3d0e1dbc4p-189L},
    // extended, 2^24, 2^-62.92 from a multiple of pi/2
    {0xac3cc9666150bbf2p-39L, -0x87482f5035741e58p-126L, -0xaff6064f3582d87ep-191L,
     -0x8000000000000000p-63L, 0x8efa6c827c7a2c29p-190L},
    // double, 2^24, 2^-58.03 from a multiple of pi/2
    {0xdca8f8ab975d2800p-39L, 0xfaa7a913d2741fe0p-122L, -0xd8c9a2d3d0e1e347p-188L,
     -0x8000000000000000p-63L, 0xf56be408be928f29p-181L},
    // extended, 2^25, 2^-64.06 from a multiple of pi/2
    {0xe5543065303d69eep-38L, 0x8000000000000000p-63L, -0xeba97ea9134cb171p-193L,
     -0xf59ee1b9d172ef8ep-128L, 0xb575265ad7955c94p-193L},
    // double, 2^25, 2^-57.03 from a multiple of pi/2
    {0xdca8f8ab975d2800p-38L, -0xfaa7a913d2741fe0p-121L, 0xd8c9a2d3d0e20150p-187L,
     0x8000000000000000p-63L, -0xf56be408be928f29p-179L},
    // extended, 2^26, 2^-63.06 from a multiple of pi/2
    {0xe5543065303d69eep-37L, -0xf59ee1b9d172ef8ep-127L, 0xb575265ad7955c95p-192L,
     -0x8000000000000000p-63L, 0xeba97ea9134cb171p-191L},
    // double, 2^26, 2^-56.03 from a multiple of pi/2
    {0xdca8f8ab975d2800p-37L, -0xfaa7a913d2741fe0p-120L, 0xd8c9a2d3d0e27976p-186L,
     0x8000000000000000p-63L, -0xf56be408be928f29p-177L},
    // extended, 2^27, 2^-64.81 from a multiple of pi/2
    {0xf39a0a24e3f8956dp-36L, 0x8000000000000000p-63L, -0xa62eeb2494d96ff0p-194L,
     -0x91d8ee1f6b9dbb01p-128L, -0xf5060dc01dfe6d23p-193L},
    // double, 2^27, 2^-55.03 from a multiple of pi/2
    {0xdca8f8ab975d2800p-36L, -0xfaa7a913d2741fe0p-119L, 0xd8c9a2d3d0e45a0ep-185L,
     0x8000000000000000p-63L, -0xf56be408be928f29p-175L},
    // extended, 2^28, 2^-63.81 from a multiple of pi/2
    {0xf39a0a24e3f8956dp-35L, -0x91d8ee1f6b9dbb01p-127L, -0xf5060dc01dfe6d23p-192L,
     -0x8000000000000000p-63L, 0xa62eeb2494d96ff0p-192L},
    // double, 2^28, 2^-54.03 from a multiple of pi/2
    {0xdca8f8ab975d2800p-35L, -0xfaa7a913d2741fe0p-118L, 0xd8c9a2d3d0ebdc6fp-184L,
     0x8000000000000000p-63L, -0xf56be408be928f29p-173L},
    // extended, 2^29, 2^-66.25 from a multiple of pi/2
    {0x9a09018f04f2c2d4p-34L, 0x8000000000000000p-63L, -0xb4398422dd968592p-197L,
     0xd6cbe4558032b85bp-130L, 0xd80e2827db67fdbdp-195L},
    // double, 2^29, 2^-53.03 from a multiple of pi/2
    {0xdca8f8ab975d2800p-34L, -0xfaa7a913d2741fe0p-117L, 0xd8c9a2d3d109e5f2p-183L,
     0x8000000000000000p-63L, -0xf56be408be928f29p-171L},
    // extended, 2^30, 2^-65.25 from a multiple of pi/2
    {0x9a09018f04f2c2d4p-33L, 0xd6cbe4558032b85bp-129L, 0xd80e2827db67fdbdp-194L,
     -0x8000000000000000p-63L, 0xb4398422dd968592p-195L},
    // double, 2^30, 2^-52.03 from a multiple of pi/2
    {0xdca8f8ab975d2800p-33L, -0xfaa7a913d2741fe0p-116L, 0xd8c9a2d3d1820bfep-182L,
     0x8000000000000000p-63L, -0xf56be408be928f29p-169L},
    // extended, 2^31, 2^-64.25 from a multiple of pi/2
    {0x9a09018f04f2c2d4p-32L, -0xd6cbe4558032b85bp-128L, -0xd80e2827db67fdbdp-193L,
     0x8000000000000000p-63L, -0xb4398422dd968592p-193L},
    // double, 2^31, 2^-51.03 from a multiple of pi/2
    {0xdca8f8ab975d2800p-32L, -0xfaa7a913d2741fe0p-115L, 0xd8c9a2d3d362a42fp-181L,
     0x8000000000000000p-63L, -0xf56be408be928f29p-167L},
    // extended, 2^32, 2^-63.25 from a multiple of pi/2
    {0x9a09018f04f2c2d4p-31L, -0xd6cbe4558032b85bp-127L, -0xd80e2827db67fdbcp-192L,
     0x8000000000000000p-63L, -0xb4398422dd968592p-191L},
    // double, 2^32, 2^-53.47 from a multiple of pi/2
    {0xae4a8462c557d000p-31L, 0x8000000000000000p-63L, -0x84a8c43aadd5238fp-171L,
     0xb848d323a3ed5416p-117L, 0xde1bf9c0433bf6f8p-182L},
    // extended, 2^33, 2^-62.25 from a multiple of pi/2
    {0x9a09018f04f2c2d4p-30L, -0xd6cbe4558032b85bp-126L, -0xd80e2827db67fdbap-191L,
     0x8000000000000000p-63L, -0xb4398422dd968592p-189L},
    // double, 2^33, 2^-52.47 from a multiple of pi/2
    {0xae4a8462c557d000p-30L, 0xb848d323a3ed5416p-116L, 0xde1bf9c043241735p-181L,
     -0x8000000000000000p-63L, 0x84a8c43aadd5238fp-169L},
    // extended, 2^34, 2^-64.10 from a multiple of pi/2
    {0xda2e3b2aea86f020p-29L, -0x8000000000000000p-63L, 0xdfad018397d24d74p-193L,
     0xef4aefb517ed2a9cp-128L, 0x95d6d47d44b0e83bp-193L},
    // double, 2^34, 2^-53.59 from a multiple of pi/2
    {0xef2f282a7490d800p-29L, 0x8000000000000000p-63L, -0xe0f6416b706e355fp-172L,
     -0xa9b0f732a98c401bp-117L, -0xe9dfcab428f158a4p-182L},
    // extended, 2^35, 2^-63.10 from a multiple of pi/2
    {0xda2e3b2aea86f020p-28L, -0xef4aefb517ed2a9cp-127L, -0x95d6d47d44b0e83ap-192L,
     -0x8000000000000000p-63L, 0xdfad018397d24d74p-191L},
    // double, 2^35, 2^-53.36 from a multiple of pi/2
    {0xa32a352deb9e6000p-28L, -0x8000000000000000p-63L, 0x9a805406c0b38449p-171L,
     -0xc6e0af149e4e6811p-117L, -0xd25828cc5d8648a4p-182L},
    // extended, 2^36, 2^-62.51 from a multiple of pi/2
    {0xa3a2ac602fe53418p-27L, 0x8000000000000000p-63L, -0xfba2a1b40acc9723p-190L,
     -0xb37833c7d1f1dff5p-126L, -0xe0c23ebbe7095c55p-192L},
    // double, 2^36, 2^-52.36 from a multiple of pi/2
    {0xa32a352deb9e6000p-27L, 0xc6e0af149e4e6811p-116L, 0xd25828cc5d6846eep-181L,
     -0x8000000000000000p-63L, 0x9a805406c0b38449p-169L},
    // extended, 2^37, 2^-61.78 from a multiple of pi/2
    {0x885ce4fad2945614p-26L, -0x8000000000000000p-63L, 0xaebf292ece9c4c83p-188L,
     0x958ed5d12ef43aa2p-125L, -0xa259bb31b5116edfp-190L},
    // double, 2^37, 2^-51.36 from a multiple of pi/2
    {0xa32a352deb9e6000p-26L, -0xc6e0af149e4e6811p-115L, -0xd25828cc5cf04013p-180L,
     0x8000000000000000p-63L, -0x9a805406c0b38449p-167L},
    // extended, 2^38, 2^-60.78 from a multiple of pi/2
    {0x885ce4fad2945614p-25L, -0x958ed5d12ef43aa2p-124L, 0xa259bb31b5116eecp-189L,
     -0x8000000000000000p-63L, 0xaebf292ece9c4c83p-186L},
    // double, 2^38, 2^-52.50 from a multiple of pi/2
    {0xdd91f551ed8b6800p-25L, -0x8000000000000000p-63L, 0x80c7feb747b04d28p-169L,
     0xb59227171a6cfc42p-116L, 0x99a2c4d1b9d71392p-181L},
    // extended, 2^39, 2^-59.85 from a multiple of pi/2
    {0x818b73217b401e93p-24L, 0x8000000000000000p-63L, -0x9db57b91488bc79cp-184L,
     -0x8e147e538634d14dp-123L, 0xce10e3ab3e6decafp-189L},
    // double, 2^39, 2^-55.89 from a multiple of pi/2
    {0x832e414eb4398000p-24L, 0x8000000000000000p-63L, -0x95c313691ed4ea72p-176L,
     0x8a743fec1f0b5e79p-119L, -0xe95380ab8ca86d51p-186L},
    // extended, 2^40, 2^-65.25 from a multiple of pi/2
    {0xd5924ce4197e8637p-23L, -0x8000000000000000p-63L, 0xb3dacda3375777a0p-195L,
     -0xd6936c1b71bf341dp-129L, 0xb2968bdae2c88bc3p-194L},
    // double, 2^40, 2^-54.89 from a multiple of pi/2
    {0x832e414eb4398000p-23L, 0x8a743fec1f0b5e79p-118L, -0xe95380ab8caaf54bp-185L,
     -0x8000000000000000p-63L, 0x95c313691ed4ea72p-174L},
    // extended, 2^41, 2^-64.25 from a multiple of pi/2
    {0xd5924ce4197e8637p-22L, 0xd6936c1b71bf341dp-128L, -0xb2968bdae2c88bc3p-193L,
     -0x8000000000000000p-63L, 0xb3dacda3375777a0p-193L},
    // double, 2^41, 2^-53.89 from a multiple of pi/2
    {0x832e414eb4398000p-22L, -0x8a743fec1f0b5e79p-117L, 0xe95380ab8cb51530p-184L,
     0x8000000000000000p-63L, -0x95c313691ed4ea72p-172L},
    // extended, 2^42, 2^-63.25 from a multiple of pi/2
    {0xd5924ce4197e8637p-21L, -0xd6936c1b71bf341dp-127L, 0xb2968bdae2c88bc4p-192L,
     0x8000000000000000p-63L, -0xb3dacda3375777a0p-191L},
    // double, 2^42, 2^-52.89 from a multiple of pi/2
    {0x832e414eb4398000p-21L, -0x8a743fec1f0b5e79p-116L, 0xe95380ab8cdd94c5p-183L,
     0x8000000000000000p-63L, -0x95c313691ed4ea72p-170L},
    // extended, 2^43, 2^-63.07 from a multiple of pi/2
    {0xf11ec4bbc798ddeep-20L, 0x8000000000000000p-63L, -0xe79db3f98cf37423p-191L,
     0xf380c388a8010aa4p-127L, 0xb0ace1ac7a17ba99p-193L},
    // double, 2^43, 2^-51.89 from a multiple of pi/2
    {0x832e414eb4398000p-20L, -0x8a743fec1f0b5e79p-115L, 0xe95380ab8d7f931ap-182L,
     0x8000000000000000p-63L, -0x95c313691ed4ea72p-168L},
    // extended, 2^44, 2^-64.00 from a multiple of pi/2
    {0x941bda3591e6c6aep-19L, -0x8000000000000000p-63L, 0xff2dc28b371b36cbp-193L,
     0xff96cba79df3610cp-128L, 0xb289f846f6e8e425p-194L},
    // double, 2^44, 2^-50.89 from a multiple of pi/2
    {0x832e414eb4398000p-19L, -0x8a743fec1f0b5e79p-114L, 0xe95380ab90078c6cp-181L,
     0x8000000000000000p-63L, -0x95c313691ed4ea72p-166L},
    // extended, 2^45, 2^-63.00 from a multiple of pi/2
    {0x941bda3591e6c6aep-18L, -0xff96cba79df3610cp-127L, -0xb289f846f6e8e423p-193L,
     -0x8000000000000000p-63L, 0xff2dc28b371b36cbp-191L},
    // double, 2^45, 2^-49.89 from a multiple of pi/2
    {0x832e414eb4398000p-18L, -0x8a743fec1f0b5e79p-113L, 0xe95380ab9a2771b4p-180L,
     0x8000000000000000p-63L, -0x95c313691ed4ea72p-164L},
    // extended, 2^46, 2^-64.30 from a multiple of pi/2
    {0xab5c94d71f534c7ep-17L, -0x8000000000000000p-63L, 0xa7c66828261f7695p-193L,
     -0xcf3eab2bc62a076cp-128L, -0xab159ddd03a43dfdp-194L},
    // double, 2^46, 2^-49.00 from a multiple of pi/2
    {0xfa16a961ab3ae800p-17L, 0x8000000000000000p-63L, -0x80d6cd7292262007p-162L,
     -0x806b39cfe838b25cp-112L, 0xadd69253e1bd7d0dp-177L},
    // extended, 2^47, 2^-63.30 from a multiple of pi/2
    {0xab5c94d71f534c7ep-16L, 0xcf3eab2bc62a076cp-127L, 0xab159ddd03a43dfcp-193L,
     -0x8000000000000000p-63L, 0xa7c66828261f7695p-191L},
    // double, 2^47, 2^-55.53 from a multiple of pi/2
    {0xba89034dba186800p-16L, 0x8000000000000000p-63L, -0xf46c74367fd994dep-176L,
     0xb0e10eba70fb1ad6p-119L, -0xd8ffd45dff5a6d62p-185L},
    // extended, 2^48, 2^-68.21 from a multiple of pi/2
    {0xfb3ab09a4ba1d149p-15L, -0x8000000000000000p-63L, 0xc050fbaddd8b9f04p-201L,
     -0xdde293c6704a0ec2p-132L, -0xd4434353691a55cep-198L},
    // double, 2^48, 2^-54.53 from a multiple of pi/2
    {0xba89034dba186800p-15L, 0xb0e10eba70fb1ad6p-118L, -0xd8ffd45dff5d10e8p-184L,
     -0x8000000000000000p-63L, 0xf46c74367fd994dep-174L},
    // extended, 2^49, 2^-67.21 from a multiple of pi/2
    {0xfb3ab09a4ba1d149p-14L, 0xdde293c6704a0ec2p-131L, 0xd4434353691a55cep-197L,
     -0x8000000000000000p-63L, 0xc050fbaddd8b9f04p-199L},
    // double, 2^49, 2^-53.53 from a multiple of pi/2
    {0xba89034dba186800p-14L, -0xb0e10eba70fb1ad6p-117L, 0xd8ffd45dff679effp-183L,
     0x8000000000000000p-63L, -0xf46c74367fd994dep-172L},
    // extended, 2^50, 2^-66.21 from a multiple of pi/2
    {0xfb3ab09a4ba1d149p-13L, -0xdde293c6704a0ec2p-130L, -0xd4434353691a55cep-196L,
     0x8000000000000000p-63L, -0xc050fbaddd8b9f04p-197L},
    // double, 2^50, 2^-53.07 from a multiple of pi/2
    {0xa2318661656ce800p-13L, -0x8000000000000000p-63L, 0xe917b40c8558c454p-171L,
     0xf44725ea36760aedp-117L, 0xd48c5926b2b43c68p-182L},
    // extended, 2^51, 2^-65.21 from a multiple of pi/2
    {0xfb3ab09a4ba1d149p-12L, -0xdde293c6704a0ec2p-129L, -0xd4434353691a55cdp-195L,
     0x8000000000000000p-63L, -0xc050fbaddd8b9f04p-195L},
    // double, 2^51, 2^-54.23 from a multiple of pi/2
    {0xae5d44d78fc2a800p-12L, -0x8000000000000000p-63L, 0xbb47c773d64df275p-173L,
     -0xdaf5ef155700557cp-118L, -0xa4e7a4f69bbc0690p-183L},
    // extended, 2^52, 2^-64.21 from a multiple of pi/2
    {0xfb3ab09a4ba1d149p-11L, -0xdde293c6704a0ec2p-128L, -0xd4434353691a55cdp-194L,
     0x8000000000000000p-63L, -0xc050fbaddd8b9f04p-193L},
    // double, 2^52, 2^-53.23 from a multiple of pi/2
    {0xae5d44d78fc2a800p-11L, 0xdaf5ef155700557cp-117L, 0xa4e7a4f69bb2039fp-182L,
     -0x8000000000000000p-63L, 0xbb47c773d64df275p-171L},
    // extended, 2^53, 2^-63.21 from a multiple of pi/2
    {0xfb3ab09a4ba1d149p-10L, -0xdde293c6704a0ec2p-127L, -0xd4434353691a55ccp-193L,
     0x8000000000000000p-63L, -0xc050fbaddd8b9f04p-191L},
    // double, 2^53, 2^-53.68 from a multiple of pi/2
    {0xab52553a052d3800p-10L, -0x8000000000000000p-63L, 0xc84983c335d1fc39p-172L,
     0xa01d65346a6b95a0p-117L, 0xb1bd3adb7be94731p-182L},
    // extended, 2^54, 2^-62.21 from a multiple of pi/2
    {0xfb3ab09a4ba1d149p-9L, -0xdde293c6704a0ec2p-126L, -0xd4434353691a55c7p-192L,
     0x8000000000000000p-63L, -0xc050fbaddd8b9f04p-189L},
    // double, 2^54, 2^-52.88 from a multiple of pi/2
    {0xacd7cd08ca77f000p-9L, -0x8000000000000000p-63L, 0x96bc3c25e9de9831p-170L,
     -0x8ae73c7b21ca8aacp-116L, -0x98120f11bb74f725p-182L},
    // extended, 2^55, 2^-65.98 from a multiple of pi/2
    {0xa4d2e387f0db7b15p-8L, 0x8000000000000000p-63L, -0x82d53ffcbeb54575p-196L,
     -0x8168a3f0e0e57c43p-129L, 0xe523a27d088273e2p-194L},
    // double, 2^55, 2^-51.88 from a multiple of pi/2
    {0xacd7cd08ca77f000p-8L, 0x8ae73c7b21ca8aacp-115L, 0x98120f11bb232d85p-181L,
     -0x8000000000000000p-63L, 0x96bc3c25e9de9831p-168L},
    // extended, 2^56, 2^-64.98 from a multiple of pi/2
    {0xa4d2e387f0db7b15p-7L, -0x8168a3f0e0e57c43p-128L, 0xe523a27d088273e2p-193L,
     -0x8000000000000000p-63L, 0x82d53ffcbeb54575p-194L},
    // double, 2^56, 2^-53.41 from a multiple of pi/2
    {0xd74b04639a709000p-7L, 0x8000000000000000p-63L, -0x9171ad2d21634d18p-171L,
     0xc0f5d6112110e988p-117L, -0xfebebe38bd127149p-182L},
    // extended, 2^57, 2^-63.98 from a multiple of pi/2
    {0xa4d2e387f0db7b15p-6L, 0x8168a3f0e0e57c43p-127L, -0xe523a27d088273e3p-192L,
     0x8000000000000000p-63L, -0x82d53ffcbeb54575p-192L},
    // double, 2^57, 2^-52.41 from a multiple of pi/2
    {0xd74b04639a709000p-6L, 0xc0f5d6112110e988p-116L, -0xfebebe38bd2dd984p-181L,
     -0x8000000000000000p-63L, 0x9171ad2d21634d18p-169L},
    // extended, 2^58, 2^-64.49 from a multiple of pi/2
    {0x8cf410d20c7f2a29p-5L, 0x8000000000000000p-63L, -0x813f4b6c9ab6e7e0p-193L,
     0xb5e62d9663441ddep-128L, -0xc96af209b1d4e7edp-194L},
    // double, 2^58, 2^-53.81 from a multiple of pi/2
    {0xe1e7d23a4e6eb800p-5L, 0x8000000000000000p-63L, -0xa7805a6716aed68ep-172L,
     -0x926cb58368ffc5bcp-117L, 0xa5fe0c9d60948bd4p-182L},
    // extended, 2^59, 2^-63.61 from a multiple of pi/2
    {0x98e37a2cfead529fp-4L, 0x8000000000000000p-63L, -0xdc2749c9394219c8p-192L,
     -0xa7de31169028e996p-127L, -0xd026ef10b6e0a46cp-193L},
    // double, 2^59, 2^-53.10 from a multiple of pi/2
    {0xa6c6aa360dd38000p-4L, -0x8000000000000000p-63L, 0xe00e4f744b60fe45p-171L,
     -0xef7ef69ed9220d53p-117L, -0xa880902be66c791cp-182L},
    // extended, 2^60, 2^-67.19 from a multiple of pi/2
    {0x92ebc57f85963e64p-3L, -0x8000000000000000p-63L, 0xc4dfddc3206ca563p-199L,
     -0xe07fc7fd31b3447ap-131L, 0xcc8f08d345ac62d2p-196L},
    // double, 2^60, 2^-52.10 from a multiple of pi/2
    {0xa6c6aa360dd38000p-3L, 0xef7ef69ed9220d53p-116L, 0xa880902be63811fdp-181L,
     -0x8000000000000000p-63L, 0xe00e4f744b60fe45p-169L},
    // extended, 2^61, 2^-66.19 from a multiple of pi/2
    {0x92ebc57f85963e64p-2L, 0xe07fc7fd31b3447ap-130L, -0xcc8f08d345ac62d2p-195L,
     -0x8000000000000000p-63L, 0xc4dfddc3206ca563p-197L},
    // double, 2^61, 2^-51.10 from a multiple of pi/2
    {0xa6c6aa360dd38000p-2L, -0xef7ef69ed9220d53p-115L, -0xa880902be5667582p-180L,
     0x8000000000000000p-63L, -0xe00e4f744b60fe45p-167L},
    // extended, 2^62, 2^-65.19 from a multiple of pi/2
    {0x92ebc57f85963e64p-1L, -0xe07fc7fd31b3447ap-129L, 0xcc8f08d345ac62d2p-194L,
     0x8000000000000000p-63L, -0xc4dfddc3206ca563p-195L},
    // double, 2^62, 2^-50.29 from a multiple of pi/2
    {0x91edd4ef4c191000p-1L, 0x8000000000000000p-63L, -0xab8af4d509b642adp-165L,
     0xd18f17cafdfdcba9p-114L, -0xb23e076664fae6d9p-181L},
}};

}  // namespace plot::trighardcases
