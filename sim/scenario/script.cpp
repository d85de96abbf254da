/*
 * Turns the text of a scenario into a list of steps, one line at a time. parse_script cuts off a
 * line, tokenize breaks it into words that remember whether they were quoted, and LineParser
 * consumes those words from left to right to fill one Step. Numbers and times go through small
 * converters that return nullopt for text they cannot read completely. The first failure leaves
 * its message in a string shared by parser and caller, and parse_script reports it with the line's
 * number and source instead of returning a partial script.
 */
#include "script.h"

#include <charconv>

#include "nwsim/hex.h"

namespace nwsim {
namespace {

// The flag keeps "high" in quotes from passing as the keyword high, and lets an empty "" still
// count as a token.
struct Token {
    std::string text;
    bool quoted = false;
};

// Words separated by blanks; "quoted text" with \n \r \t \\ \" \xHH; '#' outside quotes starts
// a comment.
bool tokenize(std::string_view line, std::vector<Token> &tokens, std::string &error) {
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            Token token{"", true};
            ++i;
            // Quoted text cannot span lines, so reaching the end of the line is an error. After
            // the closing quote scanning resumes directly: "a"b gives two tokens with no blank
            // between them.
            for (;;) {
                if (i >= line.size()) {
                    error = "unterminated quoted text";
                    return false;
                }
                char d = line[i++];
                if (d == '"') {
                    break;
                }
                if (d == '\\') {
                    if (i >= line.size()) {
                        error = "unterminated quoted text";
                        return false;
                    }
                    const char e = line[i++];
                    switch (e) {
                        case 'n':
                            d = '\n';
                            break;
                        case 'r':
                            d = '\r';
                            break;
                        case 't':
                            d = '\t';
                            break;
                        case '\\':
                        case '"':
                            d = e;
                            break;
                        case 'x': {
                            // Both digits are looked up before i moves, with -1 standing for a
                            // position past the end of the line. For \x41, high is 4 and low is 1,
                            // so 4 << 4 | 1 = 65, the letter A.
                            const int high = i < line.size() ? hex_digit_value(line[i]) : -1;
                            const int low = i + 1 < line.size() ? hex_digit_value(line[i + 1]) : -1;
                            if (high < 0 || low < 0) {
                                error = "\\x needs two hex digits";
                                return false;
                            }
                            d = static_cast<char>(high << 4 | low);
                            i += 2;
                            break;
                        }
                        default:
                            error = std::string("unknown escape \\") + e;
                            return false;
                    }
                }
                token.text.push_back(d);
            }
            tokens.push_back(std::move(token));
        } else {
            // The word runs to the next blank, so a '#' or '"' in its middle stays part of it.
            // Only at the start of a token do these characters have their special meaning.
            const std::size_t start = i;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
                ++i;
            }
            tokens.push_back({std::string(line.substr(start, i - start)), false});
        }
    }
    return true;
}

// The whole text must be the number: from_chars accepts no sign or leading blank here, and
// leftover characters or a value beyond 64 bits give nullopt. "0x1F" gives 31 and "010" gives ten.
// A bare "0x" is too short for the hex branch and fails as decimal, because the x is left over.
std::optional<std::uint64_t> parse_number(std::string_view text) {
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// A value such as 0x100000000 fits parse_number's 64 bits but is refused here rather than cut down
// to 0.
std::optional<std::uint32_t> parse_word(std::string_view text) {
    const auto value = parse_number(text);
    if (!value || *value > 0xFFFFFFFF) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(*value);
}

// "100ms", "5us", "2s", "750ns" (the unit may also be a separate word: "100 ms").
std::optional<std::uint64_t> parse_time(std::string text) {
    static constexpr struct {
        std::string_view unit;
        std::uint64_t ns;
    } kUnits[] = {{"ns", 1}, {"us", 1000}, {"ms", 1000000}, {"s", 1000000000}};
    for (const auto &[unit, ns] : kUnits) {
        // The size test demands something before the unit, so "ms" alone is not a time. "100ms"
        // also ends in "s", but "ms" comes earlier in the table and leaves the digits "100".
        if (text.size() > unit.size() && text.ends_with(unit)) {
            const auto value =
                parse_number(std::string_view(text).substr(0, text.size() - unit.size()));
            const bool digits_only = value && text.substr(0, 2) != "0x";
            // Dividing the largest 64-bit value by the unit detects overflow before the
            // multiplication: 18446744073s still fits in nanoseconds, 18446744074s does not.
            if (digits_only && *value <= (~std::uint64_t{0}) / ns) {
                return *value * ns;
            }
        }
    }
    return std::nullopt;
}

// Reads one step from the tokens of one line. word() consumes a token only when it matches, so
// alternatives can be tried in turn; readers built on take() use up the token even when they fail,
// which ends the parse. The error string belongs to the caller and must outlive the parser.
class LineParser {
  public:
    LineParser(std::vector<Token> tokens, std::string &error)
        : tokens_(std::move(tokens)), error_(error) {}

    bool parse(Step &step);

  private:
    // The constant false lets a caller record the message and report failure in one statement.
    bool fail(std::string message) {
        error_ = std::move(message);
        return false;
    }
    bool more() const { return next_ < tokens_.size(); }
    const Token *take() { return more() ? &tokens_[next_++] : nullptr; }
    bool word(std::string_view expected) {
        if (more() && !tokens_[next_].quoted && tokens_[next_].text == expected) {
            ++next_;
            return true;
        }
        return false;
    }
    bool text(std::string &out, const char *what) {
        const Token *t = take();
        if (t == nullptr || !t->quoted) {
            return fail(std::string("expected ") + what + " in double quotes");
        }
        out = t->text;
        return true;
    }
    // Hex works as well as decimal, so 0x14 is pin 20; a quoted number is refused.
    bool pin(unsigned &out) {
        const Token *t = take();
        const auto value = t != nullptr && !t->quoted ? parse_number(t->text) : std::nullopt;
        if (!value || *value > 255) {
            return fail("expected a pin number");
        }
        out = static_cast<unsigned>(*value);
        return true;
    }
    bool time(std::uint64_t &ns) {
        const Token *t = take();
        if (t == nullptr || t->quoted) {
            return fail("expected a time such as 100ms, 50us or 2s");
        }
        std::string spelled = t->text;
        // A following "ms" is tested as "1ms", which parse_time accepts, and is then joined to
        // "100" as "100ms". A word that is no unit, say "foo", fails as "1foo" and stays unread
        // for the caller.
        if (more() && !tokens_[next_].quoted && parse_time("1" + tokens_[next_].text)) {
            spelled += tokens_[next_++].text;  // "100 ms"
        }
        const auto value = parse_time(spelled);
        if (!value) {
            return fail("'" + spelled + "' is not a time (such as 100ms, 50us or 2s)");
        }
        ns = *value;
        return true;
    }
    bool within(std::uint64_t &ns) {
        if (!word("within")) {
            return fail("expected 'within' and a time limit");
        }
        return time(ns);
    }
    bool number(std::uint32_t &out, const char *what) {
        const Token *t = take();
        const auto value = t != nullptr && !t->quoted ? parse_word(t->text) : std::nullopt;
        if (!value) {
            return fail(std::string("expected ") + what + " (decimal or 0x hex, 32 bits)");
        }
        out = *value;
        return true;
    }
    bool comparison(Step &step) {
        if (!word("==")) {
            return fail("expected '==' and a value");
        }
        if (!number(step.value, "a value")) {
            return false;
        }
        // The mask is optional; without it step.mask keeps its default of all ones.
        if (word("mask")) {
            return number(step.mask, "a mask");
        }
        return true;
    }

    std::vector<Token> tokens_;
    std::size_t next_ = 0;
    std::string &error_;
};

// Needs at least one token, since the verb is used without a null test; parse_script skips lines
// that have none. In the branches below, ok holds the result so far, and && stops at the first
// failure so that a later reader cannot replace its message.
bool LineParser::parse(Step &step) {
    using Kind = Step::Kind;
    const Token *verb = take();
    if (verb->quoted) {
        return fail("a step starts with a word, not quoted text");
    }
    std::string v = verb->text;
    // expect@TX,RX and send@TX,RX: the serial port on those pins.
    if (const std::size_t at = v.find('@'); at != std::string::npos) {
        const std::string pins = v.substr(at + 1);
        // Cutting off the port leaves the plain verb for the comparisons further down.
        v.resize(at);
        if (v != "expect" && v != "send") {
            return fail("only expect and send name a serial port ('" + v + "@" + pins + "')");
        }
        const std::size_t comma = pins.find(',');
        const auto tx = parse_number(std::string_view(pins).substr(0, comma));
        // Without a comma there is no second pin and the step is refused. With two commas, as in
        // 20,21,22, the rest "21,22" is not a number and fails too.
        const auto rx = comma == std::string::npos
                            ? std::nullopt
                            : parse_number(std::string_view(pins).substr(comma + 1));
        if (!tx || !rx || *tx > 255 || *rx > 255) {
            return fail("expected the port's pins after '@', as in " + v + "@20,21");
        }
        // Writing the pins back in decimal gives each port one spelling: 0x14,21 becomes "20,21".
        step.port = std::to_string(*tx) + "," + std::to_string(*rx);
    }
    bool ok = true;
    if (v == "expect") {
        step.kind = Kind::Expect;
        ok = text(step.text, "the console text") && within(step.time_ns);
    } else if (v == "send") {
        step.kind = Kind::Send;
        ok = text(step.text, "the text to type");
    } else if (v == "pin") {
        ok = pin(step.pin);
        if (ok && word("high")) {
            step.kind = Kind::Drive;
            step.level = true;
        } else if (ok && word("low")) {
            step.kind = Kind::Drive;
            step.level = false;
        } else if (ok && word("release")) {
            step.kind = Kind::Release;
        } else if (ok) {
            ok = fail("expected high, low or release after the pin number");
        }
    } else if (v == "wait-pin") {
        step.kind = Kind::WaitPin;
        ok = pin(step.pin);
        if (ok && word("high")) {
            step.level = true;
        } else if (ok && !word("low")) {
            // The test itself consumes "low"; step.level is already false by default, so nothing
            // needs to be set for it.
            ok = fail("expected high or low after the pin number");
        }
        ok = ok && within(step.time_ns);
    } else if (v == "wait-edge") {
        step.kind = Kind::WaitEdge;
        ok = pin(step.pin);
        if (ok && word("rising")) {
            step.edge = Step::Edge::Rising;
        } else if (ok && word("falling")) {
            step.edge = Step::Edge::Falling;
        } else if (ok && word("any")) {
            step.edge = Step::Edge::Any;
        } else if (ok) {
            ok = fail("expected rising, falling or any after the pin number");
        }
        ok = ok && within(step.time_ns);
    } else if (v == "advance") {
        step.kind = Kind::Advance;
        ok = time(step.time_ns);
    } else if (v == "check") {
        if (word("word")) {
            step.kind = Kind::CheckWord;
            ok = number(step.address, "an address") && comparison(step);
        } else if (word("reg")) {
            step.kind = Kind::CheckReg;
            const Token *name = take();
            if (name == nullptr || name->quoted) {
                return fail("expected a register name");
            }
            // The name is stored as written; whether such a register exists is not tested during
            // parsing.
            step.text = name->text;
            ok = comparison(step);
        } else {
            ok = fail("expected 'word' or 'reg' after check");
        }
    } else if (v == "attach") {
        step.kind = Kind::Attach;
        const Token *name = take();
        if (name == nullptr) {
            return fail("expected a device name");
        }
        step.text = name->text;
        // Takes every remaining token, quoted or not, so the check for leftovers below cannot fire
        // for attach.
        while (const Token *argument = take()) {
            step.arguments.push_back(argument->text);
        }
    } else if (v == "reset") {
        step.kind = Kind::Reset;
    } else {
        return fail("unknown step '" + v +
                    "' (expect, send, pin, wait-pin, wait-edge, advance, check, attach, reset)");
    }
    // Catches surplus words after a step that parsed well, such as "reset now". When ok is already
    // false, the earlier message is kept.
    if (ok && more()) {
        return fail("unexpected '" + tokens_[next_].text + "' at the end of the step");
    }
    return ok;
}

}  // namespace

// An empty text gives a script with no steps, not an error, and `error` is written only on
// failure.
std::optional<Script> parse_script(std::string_view text, ScriptError &error) {
    Script script;
    unsigned number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Counted before blank and comment lines are skipped, so the number matches the script as
        // an editor shows it, starting at 1.
        ++number;
        // Removes the carriage return of a CRLF line ending, which would otherwise end up in the
        // source text quoted in messages.
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        std::vector<Token> tokens;
        std::string message;
        if (!tokenize(line, tokens, message)) {
            error = {number, std::string(line), message};
            return std::nullopt;
        }
        if (tokens.empty()) {
            continue;
        }
        Step step;
        step.line = number;
        step.source = std::string(line);
        if (!LineParser(std::move(tokens), message).parse(step)) {
            error = {number, std::string(line), message};
            return std::nullopt;
        }
        script.steps.push_back(std::move(step));
    }
    return script;
}

}  // namespace nwsim
