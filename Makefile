# Thin entry points. Each target bootstraps the machine, configures and builds as needed.
BUILD   ?= build
ASAN    ?= build-asan
FUZZ    ?= build-fuzz
FUZZ_RUNS ?= 1000000
GEN     := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
JOBS    ?= $(shell nproc)

.PHONY: all bootstrap configure build test run demo-home asan fuzz bench install package clean format screenshots

all: build

bootstrap:
	@scripts/bootstrap

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) $(GEN) $(CMAKE_FLAGS)

configure: bootstrap $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && TZ=Asia/Tokyo LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

DEMO_HOME ?= $(BUILD)/demo-home

# Seeds the demo home with the sample company the first time (later runs keep the user's changes),
# remembering its newest period (48期, SeqNo 3) as the last selection so that the demo opens on it.
demo-home: build
	@mkdir -p $(DEMO_HOME)/DataBase/userDb
	@if [ -z "$$(ls $(DEMO_HOME)/DataBase/userDb/*.qzd 2>/dev/null)" ]; then \
		cp $(BUILD)/share/dorvo/samples/*.qzd $(DEMO_HOME)/DataBase/userDb/ && chmod 600 $(DEMO_HOME)/DataBase/userDb/*.qzd; \
		[ -e $(DEMO_HOME)/settings.ini ] || printf '[Users]\nDB=山河建設\nMode=0\nNenDo=48\nSymNo=1\nSeqNo=3\n' > $(DEMO_HOME)/settings.ini; \
	fi

run: demo-home
	@if [ -z "$${DISPLAY:-}" ] && [ -z "$${WAYLAND_DISPLAY:-}" ]; then \
		echo "There is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)."; \
		echo "Start Dorvo under a virtual display with:"; \
		echo "  DORVO_HOME=$(DEMO_HOME) xvfb-run -a -s '-screen 0 1600x1000x24' $(BUILD)/bin/dorvo"; \
		exit 1; \
	fi
	DORVO_HOME=$(DEMO_HOME) $(BUILD)/bin/dorvo

SHOTS ?= $(BUILD)/screenshots

# Pictures of the main frame (1280×800, offscreen) on the sample company, one per tab of the
# data-entry window, to look at as the user sees them.
screenshots: build
	@rm -rf $(SHOTS)
	QT_QPA_PLATFORM=offscreen TZ=Asia/Tokyo LANG=C.UTF-8 $(BUILD)/bin/dorvo_screenshots $(SHOTS)

asan: bootstrap
	cmake -S . -B $(ASAN) $(GEN) -DCMAKE_BUILD_TYPE=Debug -DDORVO_GUI=OFF -DDORVO_SANITIZE=ON
	cmake --build $(ASAN) -j $(JOBS)
	cd $(ASAN) && TZ=Asia/Tokyo LANG=C.UTF-8 ctest --output-on-failure -j $(JOBS)

# libFuzzer programs (clang and Debian's libclang-rt-14-dev), FUZZ_RUNS inputs each, seeded with
# the sample company's JSON, its data file and the golden CSV files. The data file is rewritten
# with 512-byte pages (a third of its size), which more than halves the time of one input.
fuzz: bootstrap
	@command -v clang++ >/dev/null || { echo "make fuzz needs clang: apt-get install clang libclang-rt-14-dev" >&2; exit 1; }
	cmake -S . -B $(FUZZ) $(GEN) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDORVO_GUI=OFF -DDORVO_FUZZ=ON
	cmake --build $(FUZZ) -j $(JOBS) --target fuzz_JsonImport fuzz_DataFileValidation fuzz_CsvImport sample_db
	mkdir -p $(FUZZ)/corpus/json $(FUZZ)/corpus/datafile $(FUZZ)/corpus/csv
	cp samples/sample_company.json $(FUZZ)/corpus/json/
	cp $(FUZZ)/share/dorvo/samples/*.qzd $(FUZZ)/corpus/datafile/
	for f in $(FUZZ)/corpus/datafile/*.qzd; do sqlite3 "$$f" 'PRAGMA page_size=512; VACUUM'; done
	cp tests/golden/csv/*.csv $(FUZZ)/corpus/csv/
	$(FUZZ)/bin/fuzz_JsonImport -runs=$(FUZZ_RUNS) -max_len=65536 $(FUZZ)/corpus/json
	$(FUZZ)/bin/fuzz_DataFileValidation -runs=$(FUZZ_RUNS) -max_len=1048576 $(FUZZ)/corpus/datafile
	$(FUZZ)/bin/fuzz_CsvImport -runs=$(FUZZ_RUNS) $(FUZZ)/corpus/csv

bench: build
	@for b in $(BUILD)/bin/bench_*; do [ -x "$$b" ] && "$$b"; done; true

# The Debian package (CPack) in $(BUILD), its contents listed.
package: build
	cd $(BUILD) && cpack -G DEB
	dpkg-deb -c $(BUILD)/dorvo_*.deb

install: build
	cmake --install $(BUILD)

format:
	find src tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN) $(FUZZ)
