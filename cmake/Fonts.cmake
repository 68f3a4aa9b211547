# Finds the installed fonts and links them under generated/fonts/, where the game looks for them.

function(fizzwick_link_font link file package)
    string(MAKE_C_IDENTIFIER FIZZWICK_FONT_${link} found)
    find_file(${found} ${file} PATHS /usr/share /usr/local/share PATH_SUFFIXES ${ARGN} NO_DEFAULT_PATH)
    if(NOT ${found})
        message(FATAL_ERROR "${file} is missing. Install the package ${package}, or set ${found} to the file.")
    endif()
    file(CREATE_LINK ${${found}} ${FIZZWICK_GENERATED_DIR}/fonts/${link} SYMBOLIC)
endfunction()

file(MAKE_DIRECTORY ${FIZZWICK_GENERATED_DIR}/fonts)
fizzwick_link_font(body.ttf Quicksand-Bold.ttf fonts-quicksand fonts/truetype/quicksand)
fizzwick_link_font(heading.otf LeagueSpartan-Black.otf fonts-league-spartan fonts/opentype/league-spartan)
fizzwick_link_font(fallback.ttf DejaVuSans-Bold.ttf fonts-dejavu-core fonts/truetype/dejavu)
fizzwick_link_font(icons.ttf MaterialIcons-Regular.ttf fonts-material-design-icons-iconfont
                   fonts/truetype/material-design-icons-iconfont)
fizzwick_link_font(icon_names.scss _variables.scss fonts-material-design-icons-iconfont
                   fonts-material-design-icons-iconfont/scss)
