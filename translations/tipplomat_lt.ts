<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt" sourcelanguage="en">
<context>
    <name>Error</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1“ nėra tinkamas slankiojo kablelio skaičius</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Neleistina slankiojo kablelio operacija</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Slankiojo kablelio dalyba iš nulio</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Slankiojo kablelio perpildymas</translation>
    </message>
</context>
<context>
    <name>InfoWindow</name>
    <message>
        <source>Info</source>
        <translation>Informacija</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Programos piktograma</translation>
    </message>
    <message>
        <source>Tipplomat 2000 is a freeware program to show you how fast you could get drunk.</source>
        <translation>Tipplomat 2000 – nemokama programa, parodanti, kaip greitai galite prisigerti.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Gerai</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Please enter your weight:</source>
        <translation>Įveskite savo svorį:</translation>
    </message>
    <message>
        <source>Please enter the consummation duration:</source>
        <translation>Įveskite, kiek laiko gėrėte:</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>val.</translation>
    </message>
    <message>
        <source>drunk</source>
        <translation>girtumas</translation>
    </message>
    <message>
        <source>blackouts</source>
        <translation>nutrūkęs filmas</translation>
    </message>
    <message>
        <source>death</source>
        <translation>mirtis</translation>
    </message>
    <message>
        <source>&amp;New Tipplomat</source>
        <translation>&amp;Naujas testas</translation>
    </message>
    <message>
        <source>Please enter the alcool pourcentage of the bottle:</source>
        <translation>Įveskite alkoholio procentą butelyje:</translation>
    </message>
    <message>
        <source>Please enter how much did you drink from this bottle:</source>
        <translation>Įveskite, kiek išgėrėte iš šio butelio:</translation>
    </message>
    <message>
        <source>litre(s)</source>
        <translation>l</translation>
    </message>
    <message>
        <source>C&amp;alculate now</source>
        <translation>&amp;Skaičiuoti</translation>
    </message>
    <message>
        <source>N&amp;ext Bottle</source>
        <translation>Kitas &amp;butelis</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Blood alcohol</source>
        <translation>Alkoholis kraujyje</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Result</source>
        <translation>Rezultatas</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Įspėjimas</translation>
    </message>
    <message>
        <source>No entry</source>
        <translation>Įvažiuoti draudžiama</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Gerai</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>You can drive as long as you want to, without any problems. But remember a drink more and you will also have to much alcool in your blood. You have already %1 for thousand.</source>
        <translation>Galite vairuoti kiek tik norite, be jokių problemų. Bet atminkite: dar viena taurelė – ir jūsų kraujyje irgi bus per daug alkoholio. Jūsų promilės jau siekia %1.</translation>
    </message>
    <message>
        <source>You already have too much alcool in the blood to drive a car. But you can still take your bike to drive in town and to drink more. You have already %1 for thousand.</source>
        <translation>Jūsų kraujyje jau per daug alkoholio, kad vairuotumėte automobilį. Bet dviračiu dar galite nuvažiuoti į miestą ir gerti toliau. Jūsų promilės jau siekia %1.</translation>
    </message>
    <message>
        <source>You are drunk now: leave the car and the bike where they are, and go home on foot or let a sober friend drive you. You have %1 for thousand.</source>
        <translation>Jau prisigėrėte: palikite automobilį ir dviratį, kur stovi, ir eikite namo pėsčiomis arba tegul jus parveža blaivus draugas. Jūsų promilės: %1.</translation>
    </message>
    <message>
        <source>Hey, you can not know that you drunk so much, because you do not know anymore what happened then. You should have had a big blackout. You have %1 for thousand.</source>
        <translation>Ei, negalite žinoti, kad tiek išgėrėte, nes nebeprisimenate, kas vyko. Jums turėjo smarkiai nutrūkti filmas. Jūsų promilės: %1.</translation>
    </message>
    <message>
        <source>Hey, do not play with this alcool meter. If you drunk so much you should be death now (please remark the should). You have %1 for thousand.</source>
        <translation>Ei, nežaiskite su šiuo alkotesteriu. Jei tiek išgėrėte, jūsų jau turėtų nebebūti (atkreipkite dėmesį į „turėtų“). Jūsų promilės: %1.</translation>
    </message>
    <message>
        <source>I think you are a current drinker and you have training in do this. You know it is not healthy do be so drunk, so make a break and wait some days to drink some other alcool. You have %1 for thousand.</source>
        <translation>Manau, jūs geriate reguliariai ir turite nemažai praktikos. Žinote, kad taip prisigerti nesveika, tad padarykite kelių dienų pertrauką, prieš vėl ką nors išgerdami. Jūsų promilės: %1.</translation>
    </message>
</context>
<context>
    <name>tipplomat::GlyphButton</name>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Kartoti</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Uždaryti</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Visi</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Žinynas</translation>
    </message>
</context>
<context>
    <name>tipplomat::MainWindow</name>
    <message>
        <source>%1 per mille</source>
        <translation>Promilės: %1</translation>
    </message>
    <message>
        <source>%1. Bottle</source>
        <extracomment>The caption of the box around the current bottle&apos;s fields; %1 is the bottle&apos;s number.</extracomment>
        <translation>Butelis %1</translation>
    </message>
</context>
</TS>
