#pragma once
// The device mode of the printer: the standard part of the other platform's
// DEVMODEW record (220 bytes, without a driver's private bytes), with its
// field names and offsets, so that printing code reads and writes its
// fields by name and a stored copy keeps its layout. The printer object
// (printer.h) keeps one for the selected printer and applies it as page
// size, orientation, copies, resolution and paper source.

#include <cstddef>
#include <cstdint>

// The fields of dmFields that say which members are set.
inline constexpr std::uint32_t DM_ORIENTATION = 0x00000001;
inline constexpr std::uint32_t DM_PAPERSIZE = 0x00000002;
inline constexpr std::uint32_t DM_PAPERLENGTH = 0x00000004;
inline constexpr std::uint32_t DM_PAPERWIDTH = 0x00000008;
inline constexpr std::uint32_t DM_SCALE = 0x00000010;
inline constexpr std::uint32_t DM_COPIES = 0x00000100;
inline constexpr std::uint32_t DM_DEFAULTSOURCE = 0x00000200;
inline constexpr std::uint32_t DM_PRINTQUALITY = 0x00000400;
inline constexpr std::uint32_t DM_COLOR = 0x00000800;
inline constexpr std::uint32_t DM_YRESOLUTION = 0x00002000;

// dmOrientation.
inline constexpr std::int16_t DMORIENT_PORTRAIT = 1;
inline constexpr std::int16_t DMORIENT_LANDSCAPE = 2;

#pragma pack(push, 1)
struct TDeviceMode {
  char16_t dmDeviceName[32];  // the printer's name, cut to 31 characters
  std::uint16_t dmSpecVersion;
  std::uint16_t dmDriverVersion;
  std::uint16_t dmSize;
  std::uint16_t dmDriverExtra;
  std::uint32_t dmFields;
  std::int16_t dmOrientation;
  std::int16_t dmPaperSize;    // a paper number; 0 = dmPaperLength x dmPaperWidth
  std::int16_t dmPaperLength;  // tenths of a millimetre
  std::int16_t dmPaperWidth;   // tenths of a millimetre
  std::int16_t dmScale;
  std::int16_t dmCopies;
  std::int16_t dmDefaultSource;  // the paper tray
  std::int16_t dmPrintQuality;   // dots per inch, or a quality level below 0
  std::int16_t dmColor;
  std::int16_t dmDuplex;
  std::int16_t dmYResolution;  // dots per inch
  std::int16_t dmTTOption;
  std::int16_t dmCollate;
  char16_t dmFormName[32];
  std::uint16_t dmLogPixels;
  std::uint32_t dmBitsPerPel;
  std::uint32_t dmPelsWidth;
  std::uint32_t dmPelsHeight;
  std::uint32_t dmNup;
  std::uint32_t dmDisplayFrequency;
  std::uint32_t dmICMMethod;
  std::uint32_t dmICMIntent;
  std::uint32_t dmMediaType;
  std::uint32_t dmDitherType;
  std::uint32_t dmReserved1;
  std::uint32_t dmReserved2;
  std::uint32_t dmPanningWidth;
  std::uint32_t dmPanningHeight;
};
#pragma pack(pop)

static_assert(sizeof(TDeviceMode) == 220);
static_assert(offsetof(TDeviceMode, dmFields) == 72);
static_assert(offsetof(TDeviceMode, dmPaperSize) == 78);
static_assert(offsetof(TDeviceMode, dmPaperLength) == 80);
static_assert(offsetof(TDeviceMode, dmPaperWidth) == 82);
static_assert(offsetof(TDeviceMode, dmDefaultSource) == 88);
static_assert(offsetof(TDeviceMode, dmPrintQuality) == 90);
static_assert(offsetof(TDeviceMode, dmYResolution) == 96);
static_assert(offsetof(TDeviceMode, dmFormName) == 102);
