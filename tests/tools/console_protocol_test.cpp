// The simulated console's answers, driven with the PC's own frame builders and no
// sockets.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "console_simulator/console_protocol.h"
#include "console_simulator/console_state.h"
#include "link/blocks.h"
#include "link/frame.h"

namespace calvessa::sim {
namespace {

struct Answered {
    CommandFrame header;
    std::vector<std::uint8_t> payload;
};

// Plays one exchange in the order a socket loop would: decode the header, ask how much payload it
// calls for, then answer. An empty result can mean an undecodable header, a payload size that does
// not fit, a console that stays silent or an undecodable reply, so a test that expects no answer
// does not tell these apart.
std::optional<Answered> Ask(ConsoleState& state, Bytes request) {
    const auto h = CommandFrame::Decode(request);
    if (!h) return std::nullopt;
    const auto size = RequestPayloadSize(*h);
    if (!size || *size != request.size() - kFrameHeaderSize) return std::nullopt;
    const auto reply = Answer(state, *h, request.subspan(kFrameHeaderSize));
    if (!reply) return std::nullopt;
    const auto rh = CommandFrame::Decode(reply->bytes);
    if (!rh) return std::nullopt;
    return Answered{*rh, {reply->bytes.begin() + kFrameHeaderSize, reply->bytes.end()}};
}

// A console preloaded with this many records, one minute apart and split into files of perFile.
// For example, 25 records at 10 per file make files of 10, 10 and 5.
ConsoleOptions SmallConsole(std::size_t records, std::size_t perFile) {
    ConsoleOptions o;
    o.historyRecords = records;
    o.recordsPerFile = perFile;
    o.recordInterval = std::chrono::milliseconds(60000);
    return o;
}

TEST(ConsoleProtocol, EveryBlockReadIsAnsweredWithItsSizeAndAMatchingChecksum) {
    ConsoleState state(SmallConsole(0, 10), LocalNowMs());
    // Looping over the block table itself means that a block added to it is tested without a
    // change here.
    for (const BlockItem& item : kBlockItems) {
        SCOPED_TRACE(item.name);
        const auto a = Ask(state, BuildReadRequest(item.name));
        ASSERT_TRUE(a);
        EXPECT_EQ(a->header.tag, kReplyTag);
        EXPECT_EQ(a->header.verb, kStatusSuccess);
        EXPECT_EQ(a->header.item, item.name);
        // The length field counts the header as well as the payload.
        EXPECT_EQ(a->header.length, kFrameHeaderSize + item.size);
        ASSERT_EQ(a->payload.size(), item.size);
        EXPECT_EQ(a->header.checksum, FrameChecksum(a->payload));
    }
}

TEST(ConsoleProtocol, ReadingsAreRealisticAndTellTheConsoleApart) {
    ConsoleState state(SmallConsole(0, 10), LocalNowMs());
    const auto live = LiveRecord::Decode(Ask(state, BuildReadRequest("NOWRECORD"))->payload);
    ASSERT_TRUE(live);
    // The readings are in °C and hPa until a setup write changes the units, so these bounds mean
    // 18 to 24 °C and 983 to 1043 hPa.
    EXPECT_NEAR(live->indoorTemperature, 21.0f, 3.0f);
    EXPECT_NEAR(live->relativePressure, 1013.0f, 30.0f);
    EXPECT_LT(live->windDirection, 360);
    EXPECT_LE(live->outdoorHumidity, 99);
    EXPECT_LE(live->windSpeed, live->gustSpeed);
    const auto about = StationInfo::Decode(Ask(state, BuildReadRequest("ABOUT"))->payload);
    EXPECT_EQ(about->macText, "02:00:00:00:00:01");
    EXPECT_EQ(about->ipText, "127.0.0.2");
}

TEST(ConsoleProtocol, SetupWriteSwitchesTheUnitsOfTheReadings) {
    ConsoleState state(SmallConsole(0, 10), LocalNowMs());
    // No AdvanceTo call comes between this read and the later one, so the unit conversion is the
    // one difference the test expects.
    const auto before = *LiveRecord::Decode(Ask(state, BuildReadRequest("NOWRECORD"))->payload);
    SetupWritePayload p;
    p.setup.temperatureUnit = 1;  // °F
    p.setup.pressureUnit = 1;     // inHg
    p.setup.windUnit = 1;         // km/h
    const auto w = Ask(state, BuildWriteRequest("SETUP", p.Encode()));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->header.verb, kStatusSuccess);
    EXPECT_EQ(w->header.item, "SETUP");

    const auto setup = SetupBlock::Decode(Ask(state, BuildReadRequest("SETUP"))->payload);
    EXPECT_EQ(setup->temperatureUnit, 1);
    const auto after = *LiveRecord::Decode(Ask(state, BuildReadRequest("NOWRECORD"))->payload);
    // For example, 21 °C becomes 69.8 °F, 1013 hPa about 29.91 inHg and 5 m/s 18 km/h.
    EXPECT_NEAR(after.indoorTemperature, before.indoorTemperature * 1.8f + 32.0f, 0.01f);
    EXPECT_NEAR(after.relativePressure, before.relativePressure / 33.8638f, 0.01f);
    EXPECT_NEAR(after.windSpeed, before.windSpeed * 3.6f, 0.01f);
    const auto extremes = ExtremesRecord::Decode(Ask(state, BuildReadRequest("MAXMIN"))->payload);
    // No believable indoor temperature in °C reaches 50, while 21 °C is 69.8 °F, so this bound
    // tells the two units apart.
    EXPECT_GT(extremes->indoorTemperatureMax.value, 50.0f);  // in °F as well
}

struct BadRequest {
    const char* name;
    std::vector<std::uint8_t> request;
};

TEST(ConsoleProtocol, RequestsItCannotCarryOutAreNeverAnsweredAsDone) {
    ConsoleState state(SmallConsole(5, 10), LocalNowMs());
    // A copy taken before the bad requests, to show afterwards that none of them changed the
    // setup.
    const auto setupBefore = state.Setup();
    const std::vector<BadRequest> cases{
        {"unknown item",
         [] {
             auto h = BuildReadRequest("WEATHER");
             // A read request is a bare header of fixed size; it is copied into a vector so that
             // it fits the same case type as the writes.
             return std::vector(h.begin(), h.end());
         }()},
        {"write of a read-only block",
         BuildWriteRequest("NOWRECORD", std::vector<std::uint8_t>(64))},
        {"setup write of a block's size",
         BuildWriteRequest("SETUP", std::vector<std::uint8_t>(15))},
        {"write with a wrong checksum",
         [] {
             // The third byte asks for the history to be cleared. If the console carried this
             // request out in spite of its checksum, the count of 5 checked below would drop to 0.
             auto r = BuildWriteRequest("FACTORY", std::vector<std::uint8_t>{0, 0, 1, 0, 0, 0, 0});
             // Byte 36 is the checksum in the frame header. Flipping one bit of a correct value is
             // certain to make it wrong.
             r[36] ^= 1;
             return r;
         }()},
    };
    for (const BadRequest& c : cases) {
        SCOPED_TRACE(c.name);
        const auto a = Ask(state, c.request);
        // The console has to reply with a failure status here; silence would fail the test too.
        ASSERT_TRUE(a);
        EXPECT_NE(a->header.verb, kStatusSuccess);
    }
    EXPECT_EQ(state.Setup(), setupBefore);
    EXPECT_EQ(state.HistoryCount(), 5u);

    // Not from a PC, or a history page asked for with a broken checksum: no answer.
    auto foreign = BuildReadRequest("SETUP");
    // This spoils the first letter of the tag, by which the console knows a PC's frame.
    foreign[0] = 'X';
    EXPECT_FALSE(Ask(state, foreign));
    auto page = BuildHistoryDataRequest(1, 5, 0);
    page[36] ^= 1;
    // Unlike the write with a wrong checksum above, which gets a failure reply, a damaged page
    // request gets none.
    EXPECT_FALSE(Ask(state, page));
}

TEST(ConsoleProtocol, HistoryPagesCarryTheStoredRecordsWithTheirChecksum) {
    ConsoleState state(SmallConsole(25, 10), LocalNowMs());
    const auto listing = Ask(state, BuildHistoryFileRequest());
    ASSERT_TRUE(listing);
    ASSERT_EQ(listing->payload.size(), kHistoryFilePayloadSize);
    EXPECT_EQ(listing->header.checksum, FrameChecksum(listing->payload));
    const std::vector<std::uint16_t> ids{LoadU16(listing->payload, 0), LoadU16(listing->payload, 2),
                                         LoadU16(listing->payload, 4),
                                         LoadU16(listing->payload, 6)};
    // Files are numbered from 1 by default, and a slot without a file holds id 0.
    EXPECT_EQ(ids, (std::vector<std::uint16_t>{1, 2, 3, 0}));
    // Eight two-byte ids fill the first 16 bytes and four-byte counts follow, so the third count
    // is at 16 + 2 * 4.
    EXPECT_EQ(LoadU32(listing->payload, 16 + 8), 5u);  // the third file holds the last five

    const auto files = state.HistoryFiles();
    // The arguments are file id, number of records and first record: records 3 to 6 of file 2,
    // which is files[1].
    const auto page = Ask(state, BuildHistoryDataRequest(2, 4, 3));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->header.length, kFrameHeaderSize + 4 * kSampleSize);
    EXPECT_EQ(page->header.checksum, FrameChecksum(page->payload));
    EXPECT_EQ(page->payload, std::vector<std::uint8_t>(files[1].bytes.begin() + 3 * kSampleSize,
                                                       files[1].bytes.begin() + 7 * kSampleSize));
    // Past the end of a file the page is short; an unknown file gives none.
    EXPECT_EQ(Ask(state, BuildHistoryDataRequest(3, 1000, 2))->payload.size(), 3 * kSampleSize);
    // The unknown file is still answered, with a bare header. In the line above, file 3 holds five
    // records, so a page from record 2 carries three.
    EXPECT_EQ(Ask(state, BuildHistoryDataRequest(9, 10, 0))->header.length, kFrameHeaderSize);
}

TEST(ConsoleProtocol, FactoryClearHistoryEmptiesTheMemoryAndNumbersTheFilesFromTheFirstAgain) {
    ConsoleOptions options = SmallConsole(12, 10);
    options.firstFileId = 40;
    ConsoleState state(options, LocalNowMs());
    // Twelve records at ten per file fill file 40 and start file 41.
    ASSERT_EQ(state.HistoryFiles().back().id, 41);
    FactoryBlock f;
    f.clearHistory = 1;
    ASSERT_EQ(Ask(state, BuildWriteRequest("FACTORY", f.Encode()))->header.verb, kStatusSuccess);
    EXPECT_EQ(state.HistoryCount(), 0u);
    EXPECT_EQ(Ask(state, BuildReadRequest("HISTORY_FILE"))->payload,
              std::vector<std::uint8_t>(kHistoryListingSize, 0));
    // Appending after the clear shows where numbering resumes: at the configured first id, 40, and
    // not at 42 or 1.
    state.AppendRecords(3);
    const auto files = state.HistoryFiles();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].id, 40);
    EXPECT_EQ(files[0].Count(), 3u);
    // The read-back of the block never repeats the command.
    EXPECT_EQ(Ask(state, BuildReadRequest("FACTORY"))->payload[2], 0);
}

// What the next sweep reads after each factory command.
TEST(ConsoleProtocol, EachFactoryCommandChangesWhatTheConsoleReportsNext) {
    struct After {
        StationInfo info;
        SetupBlock setup;
        std::uint8_t language;
        ExtremesRecord extremes;
        std::size_t records;
    };
    // Takes the snapshot through ordinary read requests, so the checks see what a PC would see;
    // just the record count comes straight from the state. Byte 6 of the FACTORY payload is the
    // language.
    const auto read = [](ConsoleState& s) {
        return After{*StationInfo::Decode(Ask(s, BuildReadRequest("ABOUT"))->payload),
                     *SetupBlock::Decode(Ask(s, BuildReadRequest("SETUP"))->payload),
                     Ask(s, BuildReadRequest("FACTORY"))->payload[6],
                     *ExtremesRecord::Decode(Ask(s, BuildReadRequest("MAXMIN"))->payload),
                     s.HistoryCount()};
    };
    struct Case {
        const char* command;
        // The braces below give, in order, indoor re-register, outdoor re-register, clear history,
        // clear max/min, restore, a flag that stays 0 in these cases, and the language code.
        FactoryBlock block;
        std::function<void(const After& before, const After& after)> check;
    };
    const Case cases[] = {
        {"indoor re-register: a new indoor id only",
         {1, 0, 0, 0, 0, 0, kLanguageGerman},
         [](const After& b, const After& a) {
             EXPECT_NE(a.info.indoorSensorId, b.info.indoorSensorId);
             EXPECT_EQ(a.info.outdoorSensorId, b.info.outdoorSensorId);
             // The language travels in the same block as the command, so it has to take effect
             // along with the new id.
             EXPECT_EQ(a.language, kLanguageGerman);
         }},
        {"outdoor re-register: a new outdoor id only",
         {0, 1, 0, 0, 0, 0, kLanguageDutch},
         [](const After& b, const After& a) {
             EXPECT_EQ(a.info.indoorSensorId, b.info.indoorSensorId);
             EXPECT_NE(a.info.outdoorSensorId, b.info.outdoorSensorId);
         }},
        {"clear max/min: only the present values are extremes",
         {0, 0, 0, 1, 0, 0, kLanguageGerman},
         [](const After& b, const After& a) {
             EXPECT_NE(a.extremes, b.extremes);
             // With the past forgotten, the present value is both maximum and minimum.
             EXPECT_EQ(a.extremes.outdoorTemperatureMax.value,
                       a.extremes.outdoorTemperatureMin.value);
             EXPECT_EQ(a.records, b.records);
         }},
        {"restore: factory setup and English, history kept",
         {0, 0, 0, 0, 1, 0, 0},
         [](const After& b, const After& a) {
             // The unit was set to 1 before the command, so 0 shows that the restore reached the
             // setup.
             EXPECT_EQ(a.setup.temperatureUnit, 0);
             EXPECT_NE(a.setup, b.setup);
             EXPECT_EQ(a.language, kLanguageEnglish);
             EXPECT_EQ(a.records, b.records);
         }},
        {"a language code without a language keeps the language",
         {0, 0, 0, 0, 0, 0, 0xFF},
         [](const After& b, const After& a) { EXPECT_EQ(a.language, b.language); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Each case gets a fresh console, so no command can affect the next case.
        ConsoleState state(SmallConsole(30, 10), LocalNowMs());
        // A console in use: another language, other units, extremes spread by a day.
        SetupWritePayload p;
        // Starting from the setup read back leaves all its other fields as they were when the unit
        // is changed.
        p.setup = *SetupBlock::Decode(Ask(state, BuildReadRequest("SETUP"))->payload);
        p.setup.temperatureUnit = 1;
        ASSERT_TRUE(Ask(state, BuildWriteRequest("SETUP", p.Encode())));
        FactoryBlock spanish;
        spanish.deviceLanguage = kLanguageSpanish;
        ASSERT_TRUE(Ask(state, BuildWriteRequest("FACTORY", spanish.Encode())));
        // One day in milliseconds. The readings have to move for the maximum and minimum to
        // differ, or clearing them would show no change.
        state.AdvanceTo(LocalNowMs() + 86'400'000);
        const After before = read(state);
        // Confirms the starting language; otherwise a case that expects it to be kept could pass
        // without the Spanish write having worked.
        ASSERT_EQ(before.language, kLanguageSpanish);
        const auto reply = Ask(state, BuildWriteRequest("FACTORY", c.block.Encode()));
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->header.verb, kStatusSuccess);
        c.check(before, read(state));
    }
}

TEST(ConsoleProtocol, RandomRequestsGetWellFormedRepliesOrNone) {
    ConsoleState state(SmallConsole(30, 10), LocalNowMs());
    // The fixed seed gives the same 3000 requests in each run, so a failure can be repeated.
    std::mt19937 rng(20261222);
    const std::vector<std::string> tags{"HQ8100", "QW8100", "HQ81", ""};
    const std::vector<std::string> verbs{"READ", "WRITE", "SEARCH", "DELETE", ""};
    std::vector<std::string> items{"HISTORY_DATA", "HISTORY_FILE", "BOGUS", ""};
    // Real block names join the bogus and empty ones, so that some requests get as far as the
    // blocks themselves.
    for (const BlockItem& b : kBlockItems) items.emplace_back(b.name);
    auto pick = [&](const std::vector<std::string>& v) { return v[rng() % v.size()]; };
    for (int i = 0; i < 3000; ++i) {
        // Braced initialisers are evaluated from left to right, which keeps the order of the
        // random draws fixed as well.
        CommandFrame h{pick(tags), pick(verbs), pick(items),
                       static_cast<std::uint32_t>(rng() % 1200), static_cast<std::uint8_t>(rng())};
        // About one request in four claims a length from the whole 32-bit range, far above the
        // 1199 that the line above can give.
        if (rng() % 4 == 0) h.length = rng();
        const FrameHeader bytes = h.Encode();
        const auto decoded = CommandFrame::Decode(bytes);
        ASSERT_TRUE(decoded);
        const auto size = RequestPayloadSize(*decoded);
        if (!size) continue;
        // Checked before the buffer is made, since a size taken from a random length could
        // otherwise ask for gigabytes.
        ASSERT_LE(*size, kMaxRequestPayload);
        std::vector<std::uint8_t> payload(*size);
        for (auto& b : payload) b = static_cast<std::uint8_t>(rng());
        const auto reply = Answer(state, *decoded, payload);
        if (!reply) continue;
        const auto rh = CommandFrame::Decode(reply->bytes);
        ASSERT_TRUE(rh);
        // The length announced must be the number of bytes sent, or a PC reading the stream would
        // lose its place.
        ASSERT_EQ(rh->length, reply->bytes.size());
        ASSERT_TRUE(PayloadChecksumMatches(reply->bytes, reply->bytes.size() - kFrameHeaderSize));
    }
    // All the random requests went to the same state, so this last read shows that it still
    // answers after them.
    EXPECT_TRUE(Ask(state, BuildReadRequest("NOWRECORD")));
}

TEST(ConsoleHistory, HeldStillItGrowsOnlyWhenToldAndANewFileGetsTheNextId) {
    ConsoleOptions o = SmallConsole(4, 10);
    // At one record per millisecond, the 5000 ms step below would add records if the history
    // followed the clock; with that switched off the count stays at 4.
    o.recordInterval = std::chrono::milliseconds(1);
    o.recordsFollowClock = false;
    const std::int64_t now = LocalNowMs();
    ConsoleState state(o, now);
    state.AdvanceTo(now + 5000);
    EXPECT_EQ(state.HistoryCount(), 4u);
    state.AppendRecords(3);
    // The first file holds 7 of its 10 records here, so it is this call and not a full file that
    // starts the second one.
    state.StartNewHistoryFile();
    state.AppendRecords(2);
    const auto files = state.HistoryFiles();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].Count(), 7u);
    EXPECT_EQ(files[1].id, files[0].id + 1);
    EXPECT_EQ(files[1].Count(), 2u);
}

TEST(HistoryStore, NinthFileDropsTheOldestAndTheListingStaysInRisingOrder) {
    HistoryStore store(2);
    // At two records per file, 17 records need nine files, the last with one record. The first
    // byte of each sample is its number, so a record can be traced after the oldest file is gone.
    for (int i = 0; i < 17; ++i) store.Append(SampleBytes{static_cast<std::uint8_t>(i)});
    const auto files = store.Files();
    ASSERT_EQ(files.size(), kHistorySlots);
    EXPECT_EQ(files.front().id, 2);
    EXPECT_EQ(files.back().id, 9);
    EXPECT_EQ(files.back().Count(), 1u);
    // File 1 held samples 0 and 1, so the oldest one left is sample 2.
    EXPECT_EQ(files.front().Record(0)[0], 2);
    const auto listing = store.Listing();
    // Strictly rising ids also show that no slot is empty, because an empty slot's 0 would come
    // after a larger id.
    for (std::size_t i = 1; i < kHistorySlots; ++i)
        EXPECT_LT(LoadU16(listing, 2 * (i - 1)), LoadU16(listing, 2 * i));
}

TEST(HistoryStore, PreloadedRecordsEndNowOneIntervalApart) {
    const std::int64_t now = LocalNowMs();
    ConsoleState state(SmallConsole(3, 10), now);
    const auto files = state.HistoryFiles();
    ASSERT_EQ(files.size(), 1u);
    // Joins the two halves of the record's time stamp, low half first, into one 64-bit count.
    auto stamp = [&](std::size_t i) {
        const SampleBytes s = files[0].Record(i);
        return LoadU32(s, 0) | (static_cast<std::uint64_t>(LoadU32(s, 4)) << 32);
    };
    // The newest record carries the start time itself; the earlier ones are counted back from it.
    EXPECT_EQ(stamp(2), FileTimeOf(now));
    // File times count in units of 100 ns, 10,000,000 to the second, so one minute is 600,000,000.
    EXPECT_EQ(stamp(2) - stamp(1), 60ull * 10'000'000);
}

}  // namespace
}  // namespace calvessa::sim
