"""scripts/check-translations on small planted translation files: each check names the fault it is given."""
import importlib.machinery
import importlib.util
import os
import re
import shutil
import sys
import tempfile
import unittest

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
_loader = importlib.machinery.SourceFileLoader('check_translations', os.path.join(ROOT, 'scripts', 'check-translations'))
_spec = importlib.util.spec_from_loader(_loader.name, _loader)
check = importlib.util.module_from_spec(_spec)
_loader.exec_module(check)


def ts_file(language, messages):
    """A .ts file holding (context, source, translation) messages; a translation of None is left unfinished."""
    body = []
    for context, source, translation in messages:
        if translation is None:
            text = '<translation type="unfinished"></translation>'
        else:
            text = f'<translation>{translation}</translation>'
        body.append(f'<context><name>{context}</name><message><source>{source}</source>{text}</message></context>')
    return f'<?xml version="1.0" encoding="utf-8"?><TS version="2.1" language="{language}">{"".join(body)}</TS>'


class PlantedTranslations(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.glossaries = os.path.join(self.dir.name, 'glossary')
        os.mkdir(self.glossaries)

    def tearDown(self):
        self.dir.cleanup()

    def write(self, language, messages):
        with open(os.path.join(self.dir.name, f'velmora_{language}.ts'), 'w', encoding='utf-8') as f:
            f.write(ts_file(language, messages))

    def glossary(self, language, lines):
        with open(os.path.join(self.glossaries, f'{language}.tsv'), 'w', encoding='utf-8') as f:
            f.write('# test glossary\n' + ''.join(line + '\n' for line in lines))

    def test_a_glossary_term_rendered_with_another_word_fails(self):
        self.glossary('de', ['application\tAnwendung', 'shortcut\tTastenkürzel\tApple Shortcuts',
                             'input source\tEingabequelle', 'source\tQuelltext'])
        self.write('de', [
            ('velmora::A', 'Open Application', 'Anwendung öffnen'),  # the glossary's word
            ('velmora::A', 'All applications', 'Alle Anwendungen'),  # plural, inflected
            ('velmora::A', 'Global Shortcuts', 'Globale Kürzel'),  # planted: another word
            ('velmora::A', 'Apple Shortcuts', 'Apple Kurzbefehle'),  # the exception
            ('velmora::A', 'Default input source', 'Standard-Eingabequelle'),  # longer term wins over "source"
            ('velmora::A', 'Run scripts/source-me', 'scripts/source-me ausführen'),  # a path is no word
        ])
        problems = check.check_glossaries(self.dir.name, self.glossaries)
        flagged = [p for p in problems if p.startswith('velmora_de.ts')]
        self.assertEqual(len(flagged), 1, problems)
        self.assertIn('"Global Shortcuts"', flagged[0])
        self.assertIn('"shortcut" is written "Tastenkürzel"', flagged[0])

    def test_a_word_no_translation_uses_fails(self):
        self.glossary('zh_Hans', ['!点按\t单击'])
        self.write('zh_Hans', [('velmora::A', 'Tap to identify', '点按以识别'), ('velmora::A', 'Click', '单击')])
        problems = check.check_glossaries(self.dir.name, self.glossaries)
        self.assertEqual(len([p for p in problems if p.startswith('velmora_zh_Hans.ts')]), 1, problems)
        self.assertIn('"点按"', problems[0])

    def test_a_taiwan_term_in_the_hong_kong_file_fails(self):
        self.assertGreaterEqual(len(check.TAIWAN_TO_HONG_KONG), 20)
        self.write('zh_HK', [
            ('velmora::A', 'Global Shortcuts', '全局快捷鍵'),
            ('velmora::A', 'Scroll', '捲動'),  # planted: Taiwan usage
        ])
        problems = check.check_hong_kong(self.dir.name)
        self.assertEqual(len(problems), 1, problems)
        self.assertIn('捲動 is Taiwan usage, Hong Kong writes 滾動', problems[0])

    def test_an_untranslated_key_name_fails(self):
        self.write('fr', [
            ('ModifierKey', 'Shift', 'Maj'),
            ('KeyNotation', 'Tab', 'Tab'),  # kept as the keyboards print it: translated
            ('KeyNotation', 'Page Up', None),  # planted: left unfinished
            ('KeyNotation', 'Page Down', ''),  # planted: empty
        ])
        problems = check.check_untranslated(self.dir.name)
        flagged = [p for p in problems if p.startswith('velmora_fr.ts')]
        self.assertEqual(len(flagged), 2, problems)
        self.assertIn('[KeyNotation] "Page Up"', flagged[0])
        self.assertIn('[KeyNotation] "Page Down"', flagged[1])

    def test_an_english_counting_text_without_its_singular_fails(self):
        forms = lambda one, many: (f'<translation><numerusform>{one}</numerusform>'
                                   f'<numerusform>{many}</numerusform></translation>')
        body = ''.join(f'<context><name>velmora::A</name><message numerus="yes"><source>{source}</source>'
                       f'{translation}</message></context>' for source, translation in [
                           ('%n rules', forms('%n rule', '%n rules')),
                           ('%n events', forms('', '%n events')),  # planted: no singular
                       ])
        with open(os.path.join(self.dir.name, 'velmora_en.ts'), 'w', encoding='utf-8') as f:
            f.write(f'<?xml version="1.0" encoding="utf-8"?><TS version="2.1" language="en">{body}</TS>')
        problems = check.check_untranslated(self.dir.name)
        flagged = [p for p in problems if p.startswith('velmora_en.ts')]
        self.assertEqual(len(flagged), 1, problems)
        self.assertIn('[velmora::A] "%n events"', flagged[0])


def replace_translation(text, source, transform):
    """The .ts text with the translation of the first message whose source is `source` passed through
    `transform` (its forms joined, for a counting text, as the file writes them)."""
    escaped = source.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;').replace('"', '&quot;')
    match = re.search(r'<source>' + re.escape(escaped) + r'</source>.*?(<translation[^>]*>)(.*?)(</translation>)',
                      text, re.S)
    assert match, f'no message "{source}"'
    return text[:match.start(2)] + transform(match.group(2)) + text[match.end(2):]


def sub(old, new, count=1):
    def change(body):
        assert old in body, f'"{old}" not in "{body}"'
        return body.replace(old, new, count)
    return change


def drop_last_form(body):
    return re.sub(r'\s*<numerusform>[^<]*</numerusform>\s*$', '', body)


# (rule, language, source of the message to change, change): each fault a reader of that language catches, put
# into a copy of the committed file.
PLANTED = [
    ('placeholders', 'de', 'Export failed: %1', sub('%1', '')),
    ('placeholders', 'de', 'Export failed: %1', sub('%1', '%2')),
    ('markup', 'fr', 'Export failed: %1', lambda t: '&lt;b&gt;' + t + '&lt;/b&gt;'),
    ('placeholders', 'ru', '%n rules', sub('<numerusform>%n правила</numerusform>',
                                          '<numerusform>правила</numerusform>')),
    ('plural forms', 'ru', '%n rules', drop_last_form),
    ('plural forms', 'de', '%n rules', sub('%n Regel<', '%n Regeln<')),
    ('script', 'zh_HK', 'Show Tray Icon', lambda t: '显示系统托盘图示'),
    ('script', 'zh_Hans', 'Show Tray Icon', sub('显示', '顯示')),
    ('end', 'de', 'Enter text to continue.', lambda t: t[:len(t) // 2]),
    ('end', 'ko', 'Please describe what happened:', lambda t: t.rstrip(':：')),
    ('double escape', 'de', 'Gestures & Scrolling', sub('&amp;', '&amp;amp;')),
    ('untranslated', 'de', 'Ctrl', lambda t: 'Ctrl'),
    ('untranslated', 'de', 'Media Control', lambda t: 'Media Control'),
    ('untranslated', 'ja', 'Media Control', lambda t: 'Media Control'),
    ('register', 'de', 'Enter text to continue.', lambda t: 'Gib deinen Text ein, um fortzufahren.'),
    ('register', 'fr', 'Enter text to continue.', lambda t: 'Saisis un texte pour continuer, toi.'),
    ('register', 'ko', 'Please describe what happened:', sub('주세요', '주십시오')),
    ('register', 'zh_Hans', 'Please describe what happened:', lambda t: '请您描述发生了什么：'),
    ('typography', 'fr', 'Please describe what happened:', lambda t: t.replace('&#xa0;:', ' :')),
    ('typography', 'fr', 'Export failed: %1', lambda t: 'L&apos;export a échoué&#xa0;: %1'),
    ('typography', 'ja', 'Export failed: %1', sub('：', ': ')),
    ('typography', 'ja', 'Paste "%1"', sub('「%1」', '“%1”')),
]


class FaultsPlantedInACopy(unittest.TestCase):
    """Each rule of the check on one fault put into a copy of the committed translation files."""

    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.translations = os.path.join(self.dir.name, 'translations')
        shutil.copytree(check.TRANSLATIONS, self.translations)
        self.glossaries = os.path.join(self.translations, 'glossary')

    def tearDown(self):
        self.dir.cleanup()

    def problems(self):
        return (check.check_messages(self.translations, self.glossaries) + check.check_style(self.translations)
                + check.check_chinese_scripts(self.translations))

    def test_the_copy_itself_passes(self):
        self.assertEqual(self.problems(), [])

    def test_each_planted_fault_is_named_with_its_file_message_and_rule(self):
        for rule, lang, source, change in PLANTED:
            with self.subTest(rule=rule, lang=lang, source=source):
                path = os.path.join(self.translations, f'velmora_{lang}.ts')
                with open(path, encoding='utf-8') as f:
                    original = f.read()
                with open(path, 'w', encoding='utf-8') as f:
                    f.write(replace_translation(original, source, change))
                try:
                    found = self.problems()
                finally:
                    with open(path, 'w', encoding='utf-8') as f:
                        f.write(original)
                self.assertTrue(found, 'not caught')
                self.assertTrue(all(p.startswith(f'velmora_{lang}.ts [') for p in found), found)
                self.assertTrue(any(f'"{source}"' in p and f'(rule: {rule}' in p for p in found), found)

    def test_a_broken_file_is_named_with_its_line(self):
        path = os.path.join(self.translations, 'velmora_de.ts')
        with open(path, encoding='utf-8') as f:
            lines = f.read().split('\n')
        lines[40] = lines[40].replace('</', '<', 1) if '</' in lines[40] else lines[40] + '<broken'
        with open(path, 'w', encoding='utf-8') as f:
            f.write('\n'.join(lines))
        with self.assertRaises(check.TsFileError) as raised:
            check.parse_ts(path)
        self.assertRegex(str(raised.exception), r'velmora_de\.ts:\d+:\d+: not well-formed XML \(mismatched tag\)')


class CommittedTranslations(unittest.TestCase):
    def test_the_committed_files_keep_the_glossaries_hong_kong_usage_and_every_key_name(self):
        self.assertEqual(check.check_untranslated() + check.check_glossaries() + check.check_hong_kong(), [])

    def test_the_english_source_writes_one_ellipsis(self):
        self.assertEqual(check.check_english_source(), [])


if __name__ == '__main__':
    sys.exit(unittest.main())
