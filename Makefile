# Both entry points install what is missing first, then build.
BUILD_DIR   ?= build
RELEASE_DIR ?= build-release
SANITIZE_DIR ?= build-sanitize
PACKAGE_DIR ?= build-package
JOBS ?= $(shell nproc)
# Where `make install` puts the program; DESTDIR, when set, is prepended as usual.
PREFIX ?= /usr/local

.PHONY: all deps build test bench run sanitize release install package clean

all: build

deps:
	@bash tools/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

bench: deps
	@cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DPZ_BUILD_TESTS=OFF > /dev/null
	@cmake --build $(RELEASE_DIR) -j $(JOBS) --target pzbench
	@$(RELEASE_DIR)/bench/pzbench

sanitize: deps
	@cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DPZ_SANITIZE=ON -DPZ_BUILD_BENCH=OFF > /dev/null
	@cmake --build $(SANITIZE_DIR) -j $(JOBS)
	@cd $(SANITIZE_DIR) && LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp ctest --output-on-failure

# The program as users get it: an optimised build with Debian's hardening flags, installed
# under PREFIX (and DESTDIR).
HARDENING = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
release: deps
	@cmake -S . -B $(PACKAGE_DIR) -DCMAKE_BUILD_TYPE=Release -DPZ_BUILD_TESTS=OFF -DPZ_BUILD_BENCH=OFF \
	  -DCMAKE_CXX_FLAGS="$$($(HARDENING) CPPFLAGS) $$($(HARDENING) CXXFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$($(HARDENING) LDFLAGS)" > /dev/null
	@cmake --build $(PACKAGE_DIR) -j $(JOBS)

install: release
	@DESTDIR="$(DESTDIR)" cmake --install $(PACKAGE_DIR) --prefix "$(PREFIX)"

# The Debian package of the release build, left in dist/.
package: release
	@cd $(PACKAGE_DIR) && cpack -G DEB

run: build
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  echo "make run needs a graphical session: no DISPLAY or WAYLAND_DISPLAY is set."; exit 1; fi
	@$(BUILD_DIR)/app/pzdesign

clean:
	rm -rf $(BUILD_DIR) $(RELEASE_DIR) $(SANITIZE_DIR) $(PACKAGE_DIR) dist
