// The help file, from topics written as they are shown:
//
//     # a comment
//     @topic NAME            starts a topic
//     @page                  starts its next page
//     [shown text](NAME)     a link; other square brackets are plain text

#include "tools/compilers.h"

#include <algorithm>

namespace tools {
namespace {

// Builds a file of equal records, each a length byte followed by its text and zero bytes up to 68.
// Topics are split into pages, and each line of a page becomes one record, with its links
// rewritten in the viewer's markup. Because the index comes first but refers to records after it,
// compile_help reserves the index slots, then fills each one just before it appends that topic's
// pages.
constexpr std::size_t longest_name = 15;
constexpr std::size_t most_pages = 5;
constexpr std::size_t most_lines = 17;
constexpr std::size_t most_columns = 50;
constexpr std::size_t longest_record = 68;

constexpr auto header = "\b[FICHIER HYPERTEXTE POUR VELDORAN v3.0]\r\n\x1A\xA0";
constexpr auto index_start = "$INDEX LIENS";
constexpr auto page_end = "!";
constexpr auto list_end = "$FIN"; // of the index, and of a topic's pages
constexpr auto file_end = "[FIN DE FICHIER HYPERTEXTE]";

using Topics = std::vector<Section>;
using Records = std::vector<std::string>;

void check_topic_name(const Section& topic) {
    // The viewer tells its buttons from links by their names.
    const bool button = topic.name == "NEXT" || topic.name == "PREVIOUS" || topic.name == "QUIT";
    // In the index '=' ends the name, and in a stored link '|' does, so neither may be part of it.
    if (button || topic.name.find_first_of("=|") != std::string::npos)
        topic.heading.refuse("the viewer cannot reach a topic named '" + topic.name + "'");
}

// The lines before the first "@page" are the first page, so even an empty topic yields one page;
// add_pages relies on that.
std::vector<Source> pages_of(const Section& topic) {
    auto [first, following] = outline(topic.lines, "@page");
    std::vector<Source> pages{first};
    for (const Section& page : following) {
        if (!page.name.empty())
            page.heading.refuse("a page has no name");
        // Tested before the page is added: the fifth passes and the sixth is refused.
        if (pages.size() == most_pages)
            page.heading.refuse("more than " + std::to_string(most_pages) + " pages");
        pages.push_back(page.lines);
    }
    return pages;
}

struct Link {
    std::size_t start; ///< of the markup in the line
    // One past the closing parenthesis, where plain text resumes.
    std::size_t end;
    std::string text;
    std::string topic;
};

// Finds each "](" and looks back for the nearest '[' and ahead for ')'. In "See [map](MAP)." these
// are at 8, 4 and 13, which gives start 4, end 14, text "map" and topic "MAP".
std::vector<Link> links_of(const std::string& text) {
    std::vector<Link> links;
    std::size_t from = 0;
    for (std::size_t middle; (middle = text.find("](", from)) != std::string::npos;) {
        const std::size_t open = text.rfind('[', middle);
        const std::size_t close = text.find(')', middle);
        if (open == std::string::npos || open < from || close == std::string::npos)
            break;
        from = close + 1;
        links.push_back(
            {open, from, text.substr(open + 1, middle - open - 1), text.substr(middle + 2, close - middle - 2)});
    }
    return links;
}

// "See [map](MAP)." becomes "See &map&|MAP|.": 8 columns on the screen but 15 characters stored,
// hence the two separate limits.
std::string to_record(const Line& line, const Topics& topics) {
    std::string record;
    std::size_t columns = 0;
    // Only shown text counts towards the columns. Outside a link a lone '&' would open one; within
    // its text only "&|" ends it, so '&' alone is accepted there.
    const auto add_text = [&](const std::string& text, const std::string& markup) {
        if (text.find(markup) != std::string::npos)
            line.refuse("the viewer would take '" + markup + "' for markup");
        record += text;
        columns += text.size();
    };
    std::size_t done = 0;
    for (const Link& link : links_of(line.text)) {
        if (std::ranges::count(topics, link.topic, &Section::name) == 0)
            line.refuse("there is no topic '" + link.topic + "'");
        add_text(line.text.substr(done, link.start - done), "&");
        record += '&';
        add_text(link.text, "&|");
        record += "&|" + link.topic + '|';
        done = link.end;
    }
    add_text(line.text.substr(done), "&");

    if (record == page_end || record == list_end)
        line.refuse("the viewer would take '" + record + "' for the end of the page");
    if (columns > most_columns)
        line.refuse("more than " + std::to_string(most_columns) + " columns");
    // compile_help subtracts this size from the record length to pad it, and a longer record would
    // make that unsigned difference wrap around.
    if (record.size() > longest_record)
        line.refuse("more than " + std::to_string(longest_record) + " characters once the links are stored");
    return record;
}

void add_pages(Records& records, const std::vector<Source>& pages, const Topics& topics) {
    for (const Source& page : pages) {
        if (page.size() > most_lines)
            page[most_lines].refuse("more than " + std::to_string(most_lines) + " lines on the page");
        for (const Line& line : page)
            records.push_back(to_record(line, topics));
        records.push_back(page_end);
    }
    // The last page ends with the list's mark in place of its own, not in addition to it.
    records.back() = list_end;
}

} // namespace

std::string compile_help(const Source& source) {
    const auto [preamble, topics] = outline(without_comments(source), "@topic");
    if (!preamble.empty())
        preamble.back().refuse("text before the first topic");
    check_names(topics, longest_name);

    Records records{header, index_start};
    std::size_t entry = records.size();
    // With two topics the slots are records 2 and 3, the end mark is 4, and the first topic's text
    // starts at 5, counting the header as 0.
    records.resize(entry + topics.size());
    records.push_back(list_end);
    for (const Section& topic : topics) {
        check_topic_name(topic);
        const auto pages = pages_of(topic);
        // The record count must be read before add_pages runs, while it is still the number of the
        // topic's first line.
        records[entry++] = topic.name + '=' + std::to_string(records.size()) + ',' + std::to_string(pages.size());
        add_pages(records, pages, topics);
    }
    records.push_back(file_end);

    std::string file;
    for (const std::string& record : records)
        file += static_cast<char>(record.size()) + record + std::string(longest_record - record.size(), '\0');
    return file;
}

} // namespace tools
